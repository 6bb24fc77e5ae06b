#pragma once
// The entries of the column catalogue by name: each constant is the entry's
// catalogue index, the position of its flag in a column set. The catalogue
// (export/column_catalogue.cpp) checks at compile time that its rows stand
// at these indices.

namespace tov::column {

// Leading date columns of the yearly tables.
inline constexpr int kDate = 0;
inline constexpr int kHebrewDateFull = 1;
inline constexpr int kCivilDay = 2;
inline constexpr int kCivilMonth = 3;
inline constexpr int kCivilMonthNameEnglish = 4;
inline constexpr int kCivilMonthNameHebrew = 5;
inline constexpr int kCivilYear = 6;
inline constexpr int kDetails = 7;
inline constexpr int kHebrewYear = 8;
inline constexpr int kHebrewMonth = 9;
inline constexpr int kHebrewDay = 10;
inline constexpr int kHebrewMonthEnglish = 11;
inline constexpr int kWeekday = 12;

// Dawn and misheyakir.
inline constexpr int kAlot1975 = 13;
inline constexpr int kAlot16013 = 14;
inline constexpr int kAlotChabad = 15;
inline constexpr int kAlotSephardi = 16;
inline constexpr int kAlot72 = 17;
inline constexpr int kAlot72Zmani = 18;
inline constexpr int kAlot90 = 19;
inline constexpr int kAlot90Zmani = 20;
inline constexpr int kAlot120Deg = 21;
inline constexpr int kAlot120Zmani = 22;
inline constexpr int kMisheyakir = 23;
inline constexpr int kMisheyakirStrict = 24;
inline constexpr int kMisheyakirSefaradim = 25;
inline constexpr int kMisheyakirZmaniPlus6 = 26;
inline constexpr int kMisheyakir52 = 27;
inline constexpr int kMisheyakir118 = 28;
inline constexpr int kMisheyakir95 = 29;
inline constexpr int kMisheyakirChabad = 30;

// Sunrise; the two entries take their fields by the consumer (see CatalogueSource::NetzPair).
inline constexpr int kNetzFromMountain = 31;
inline constexpr int kNetzSeen = 32;

// The latest Shema and morning prayer, musaf.
inline constexpr int kShemaMga = 33;
inline constexpr int kShemaMgaStrict = 34;
inline constexpr int kKSMgaB = 35;
inline constexpr int kShemaGra = 36;
inline constexpr int kKSGraSefaradi = 37;
inline constexpr int kKSMgaSefaradi = 38;
inline constexpr int kShemaChabad = 39;
inline constexpr int kTefilaMga = 40;
inline constexpr int kSTMgaB = 41;
inline constexpr int kTefilaMgaSephardi = 42;
inline constexpr int kTefilaGra = 43;
inline constexpr int kTefilaChabad = 44;
inline constexpr int kMusafGra = 45;
inline constexpr int kMusafMga = 46;

// Midday, mincha and plag.
inline constexpr int kChatzot = 47;
inline constexpr int kMinchaGedola = 48;
inline constexpr int kMinchaGedolaChabad = 49;
inline constexpr int kMinchaKetanaGra = 50;
inline constexpr int kMinchaKetanaMga = 51;
inline constexpr int kMinchaKetanaChabad = 52;
inline constexpr int kPlag = 53;
inline constexpr int kPlagStrict = 54;
inline constexpr int kPlagSephardi = 55;
inline constexpr int kPlagChabad = 56;

// Sunset and nightfall.
inline constexpr int kShkiaSeaLevel = 57;
inline constexpr int kShkia = 58;
inline constexpr int kLateSunset = 59;
inline constexpr int kShkiaTrue = 60;
inline constexpr int kTzeit135SeaLevel = 61;
inline constexpr int kTzeit135 = 62;
inline constexpr int kTzeit46 = 63;
inline constexpr int kTzeit49 = 64;
inline constexpr int kTzeitChabad = 65;
inline constexpr int kTzeit45SeaLevel = 66;
inline constexpr int kTzeit45 = 67;
inline constexpr int kTzeit645 = 68;
inline constexpr int kTzeit70833 = 69;
inline constexpr int kTzeit85 = 70;
inline constexpr int kTzeit9 = 71;
inline constexpr int kTzeitChazonIsh = 72;
inline constexpr int kTzeitGeonim = 73;

// Candle lighting and the end of the Sabbath.
inline constexpr int kCandleLighting = 74;
inline constexpr int kShabbatEnd = 75;
inline constexpr int kShabbatEndChazonIsh = 76;
inline constexpr int kShabbatEnd30SeaLevel = 77;
inline constexpr int kShabbatEnd30 = 78;

// Rabbenu Tam.
inline constexpr int kRabbenuTam72Sephardi = 79;
inline constexpr int kRabbenuTam72 = 80;
inline constexpr int kRabbenuTam72SeaLevel = 81;
inline constexpr int kRabbenuTamDegrees = 82;
inline constexpr int kRabbenuTam72Zmani = 83;
inline constexpr int kRabbenuTam90 = 84;
inline constexpr int kRabbenuTam90SeaLevel = 85;
inline constexpr int kRabbenuTam90Zmani = 86;

// Seasonal hours.
inline constexpr int kHourGra = 87;
inline constexpr int kHourMga = 88;
inline constexpr int kHourChabad = 89;

// The end of a fast.
inline constexpr int kFastEnd = 90;
inline constexpr int kFastEndSephardi = 91;
inline constexpr int kFastEndStringent = 92;

// Midnight and the night watches.
inline constexpr int kChatzotLayla = 93;
inline constexpr int kWatch1EndGra = 94;
inline constexpr int kWatch2MidGra = 95;
inline constexpr int kWatch2EndGra = 96;
inline constexpr int kWatch3EndGra = 97;
inline constexpr int kWatch1EndMga = 98;
inline constexpr int kWatch2MidMga = 99;
inline constexpr int kWatch2EndMga = 100;
inline constexpr int kWatch3EndMga = 101;
inline constexpr int kWatch1EndMalbim = 102;
inline constexpr int kWatchMidMalbim = 103;
inline constexpr int kWatch2EndMalbim = 104;
inline constexpr int kWatch3EndMalbim = 105;

// Trailing text columns of the yearly tables.
inline constexpr int kTachanun = 106;
inline constexpr int kTzidkatcha = 107;
inline constexpr int kParasha = 108;
inline constexpr int kSpecialParasha = 109;
inline constexpr int kHaftaraAshkenazi = 110;
inline constexpr int kHaftaraAshkenaziSource = 111;
inline constexpr int kHaftaraSephardi = 112;
inline constexpr int kHaftaraSephardiSource = 113;
inline constexpr int kHaftaraTeimani = 114;
inline constexpr int kHaftaraTeimaniSource = 115;
inline constexpr int kNachYomi = 116;
inline constexpr int kTanachYomi = 117;
inline constexpr int kBavliYomi = 118;
inline constexpr int kBavliWeekly = 119;
inline constexpr int kYerushalmiYomi = 120;
inline constexpr int kYerushalmiOz = 121;
inline constexpr int kMishnaYomit = 122;
inline constexpr int kMishnaPerek = 123;
inline constexpr int kRambamOneChapter = 124;
inline constexpr int kRambamThreeChapters = 125;
inline constexpr int kHalachaYomit = 126;
inline constexpr int kOmerShort = 127;
inline constexpr int kOmerFull = 128;
inline constexpr int kMolad = 129;
inline constexpr int kClock = 130;
inline constexpr int kClockChangeDate = 131;

}  // namespace tov::column
