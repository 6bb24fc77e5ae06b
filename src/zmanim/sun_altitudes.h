#pragma once
// The altitudes of the sun's centre, in degrees below the horizon, at which
// the day times are taken. Where an angle stands for a count of minutes, the
// minutes are those between it and sunrise or sunset in Jerusalem at the
// equinox.

namespace tov {

// Sunrise and sunset: the upper limb on the horizon (16' of half disc and 34'
// of refraction).
inline constexpr double kSunriseAltitude = -0.833;
// The true sunrise and sunset, 0.75 lower: the Chabad day and the Chazon Ish's
// sunset.
inline constexpr double kTrueSunriseAltitude = -1.583;

// Dawn.
inline constexpr double kAlot1975Altitude = -19.75;    // 90 minutes; also the MGA nightfall
inline constexpr double kAlot16013Altitude = -16.013;  // 72 minutes
inline constexpr double kAlot120Altitude = -25.9;      // 120 minutes
inline constexpr double kAlotChabadAltitude = -16.9;

// Misheyakir (the place's own two angles are fields of its record).
inline constexpr double kMisheyakirChabadAltitude = -10.2;
inline constexpr double kMisheyakir95Altitude = -9.5;
inline constexpr double kMisheyakir118Altitude = -11.8;  // 52 minutes

// Nightfall.
inline constexpr double kTzeit85Altitude = -8.5;  // 36 minutes; the end of the Sabbath
inline constexpr double kTzeit9Altitude = -9.0;
inline constexpr double kTzeit49Altitude = -4.9;  // the usual end of a fast
inline constexpr double kTzeit46Altitude = -4.6;
inline constexpr double kTzeitChabadAltitude = -6.0;
inline constexpr double kTzeit70833Altitude = -7.0833;  // 7 degrees 5 minutes of arc
inline constexpr double kTzeit645Altitude = -6.45;      // also the stringent end of a fast and plag
inline constexpr double kTzeitGeonimAltitude = -4.45;
inline constexpr double kTzeit63Altitude = -6.3;
inline constexpr double kTzeit683Altitude = -6.83;
inline constexpr double kTzeit583Altitude = -5.83;

// The single-time rules.
inline constexpr double kLateSunsetAltitude = -2.5;
inline constexpr double kTzeitChazonIshAltitude = -9.28;
inline constexpr double kRabbenuTamAltitude = -16.0;  // 72 minutes

}  // namespace tov
