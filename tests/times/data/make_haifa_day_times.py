#!/usr/bin/python3
"""Prints the rows of DayInfoForPlaceTest.HaifaAroundTheClockChangesByIndependentComputation
(tests/times/place_day_times_test.cpp), or with --check compares them with
that table within the test's tolerance.

Written from the rules alone, without our C++ or its tables: the NOAA
low-precision solar series for 0 h UT of the civil date, the hour angle at an
altitude, the engine's Israeli summer-time rule (from the Friday before the
last Sunday of March to the last Sunday of October), which gives both the
zone of a day and the eves of the clock changes, and the day-time rules with
a safety margin of 5 minutes. Haifa as a new places file holds it.
Times of day are rounded to the second; the test allows one second (none for
midday, a whole minute).

Run: /usr/bin/python3 tests/times/data/make_haifa_day_times.py
     /usr/bin/python3 tests/times/data/make_haifa_day_times.py --check \
         tests/times/place_day_times_test.cpp
"""
import datetime
import math
import re
import sys

LATITUDE, LONGITUDE, ELEVATION = 32.794, 34.989, 280.0
TIME_ZONE, CANDLE_MINUTES, HORIZON_OFFSET = 2.0, 30, 0.14
MARGIN = 5  # minutes

DAYS = [
    ("winter", datetime.date(2025, 1, 1)),
    ("summer", datetime.date(2025, 7, 15)),
    ("Saturday before the end", datetime.date(2025, 10, 25)),
    ("the end", datetime.date(2025, 10, 26)),
    ("Thursday before the start", datetime.date(2026, 3, 26)),
    ("the start", datetime.date(2026, 3, 27)),
]


def norm360(x):
    return x % 360.0


def sin_d(x):
    return math.sin(math.radians(x))


def cos_d(x):
    return math.cos(math.radians(x))


def julian_day(d):
    y, m = d.year, d.month
    if m <= 2:
        y, m = y - 1, m + 12
    a = y // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (y + 4716)) + math.floor(30.6001 * (m + 1)) + d.day + b - 1524.5


def sun_position(d):
    """Declination (radians) and equation of time (minutes) at 0 h UT."""
    t = (julian_day(d) - 2451545.0) / 36525.0
    l0 = norm360(280.46646 + t * (36000.76983 + 0.0003032 * t))
    m = norm360(357.52911 + t * (35999.05029 - 0.0001537 * t))
    e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
    c = (sin_d(m) * (1.914602 - t * (0.004817 + 0.000014 * t))
         + sin_d(2 * m) * (0.019993 - 0.000101 * t) + 0.000289 * sin_d(3 * m))
    omega = 125.04 - 1934.136 * t
    apparent = norm360(norm360(l0 + c) - 0.00569 - 0.00478 * sin_d(omega))
    eps0 = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - 0.001813 * t))) / 60) / 60
    eps = eps0 + 0.00256 * cos_d(omega)
    decl = math.asin(max(-1.0, min(1.0, sin_d(eps) * sin_d(apparent))))
    y = math.tan(math.radians(eps) / 2) ** 2
    eqt = 4 * math.degrees(y * sin_d(2 * l0) - 2 * e * sin_d(m)
                           + 4 * e * y * sin_d(m) * cos_d(2 * l0)
                           - 0.5 * y * y * sin_d(4 * l0) - 1.25 * e * e * sin_d(2 * m))
    return decl, eqt


def summer_time_start(year):
    """The engine's rule: the Friday before the last Sunday of March."""
    return last_weekday(year, 3, 6) - datetime.timedelta(days=2)


def summer_time_end(year):
    """The last Sunday of October, the first day of winter time."""
    return last_weekday(year, 10, 6)


def israel_summer_time(d):
    return summer_time_start(d.year) <= d < summer_time_end(d.year)


def last_weekday(year, month, weekday):
    """weekday as date.weekday(): Monday 0 .. Sunday 6."""
    first_next = datetime.date(year + month // 12, month % 12 + 1, 1)
    last = first_next - datetime.timedelta(days=1)
    return last - datetime.timedelta(days=(last.weekday() - weekday) % 7)


def zone(d):
    return TIME_ZONE + (1 if israel_summer_time(d) else 0)


def sun_time(rising, d, altitude):
    """Minutes from local midnight, in the day's zone, at which the sun's
    centre stands at altitude degrees."""
    decl, eqt = sun_position(d)
    phi = math.radians(LATITUDE)
    cos_h = (sin_d(altitude) - math.sin(phi) * math.sin(decl)) / (math.cos(phi) * math.cos(decl))
    h = math.degrees(math.acos(max(-1.0, min(1.0, cos_h))))
    minutes = 720 - 4 * (LONGITUDE + (h if rising else -h)) - eqt
    return minutes + 60 * zone(d)


def solar_noon(d):
    _, eqt = sun_position(d)
    return math.floor(720 - 4 * LONGITUDE - eqt + 60 * zone(d)) % 1440  # whole minutes


def midnight(d):
    """Half way from this evening's sunset to the next sunrise, that sunrise
    in the next date's zone; in minutes from this date's midnight."""
    shkia = elevation_sunset(d)
    next_rise = 1440 + sun_time(True, d + datetime.timedelta(days=1), -0.833)
    return shkia + (next_rise - shkia) / 2


def elevation_sunset(d):
    dip = 1.76 * math.sqrt(abs(ELEVATION)) / 60
    return sun_time(False, d, -0.833 - dip)


def day_times(d):
    netz = sun_time(True, d, -0.833 + HORIZON_OFFSET)
    hour_gra = (sun_time(False, d, -0.833) - netz) / 12
    shkia = elevation_sunset(d)
    # On the eve of a clock change the midnight is the night before's, which
    # lies on one zone on both sides.
    eve_of_change = d + datetime.timedelta(days=1) in (
        summer_time_end(d.year), summer_time_start(d.year))
    return [
        netz + MARGIN,
        netz + 3 * hour_gra - MARGIN,
        solar_noon(d),
        shkia,
        shkia - CANDLE_MINUTES - MARGIN,
        sun_time(False, d, -8.5) + MARGIN,
        midnight(d - datetime.timedelta(days=1) if eve_of_change else d),
    ]


def seconds(minutes):
    return round(minutes * 60) % 86400


def hms(minutes):
    s = seconds(minutes)
    return "hms(%d, %d, %d)" % (s // 3600, s // 60 % 60, s % 60)


# Seconds the test allows, column by column: midday is a whole minute.
TOLERANCE = [1, 1, 0, 1, 1, 1, 1]


def check(test_file):
    """The table's rows against these times; returns the number of misses."""
    text = open(test_file, encoding="utf-8").read()
    table = text[text.index("HaifaAroundTheClockChangesByIndependentComputation"):]
    table = table[table.index("rows[] = {"):]
    table = table[:table.index("};")]
    rows = re.findall(r'\{"([^"]+)", (\d+), (\d+), (\d+),((?:\s*hms\(\d+, \d+, \d+\),?)+)\}', table)
    misses = 0
    if len(rows) != len(DAYS):
        print("%d rows in the table, %d here" % (len(rows), len(DAYS)))
        misses += 1
    for (name, d), (tname, y, m, dd, cells) in zip(DAYS, rows):
        given = [int(h) * 3600 + int(mi) * 60 + int(s)
                 for h, mi, s in re.findall(r"hms\((\d+), (\d+), (\d+)\)", cells)]
        if (tname, datetime.date(int(y), int(m), int(dd))) != (name, d) or len(given) != 7:
            print("row %s %s-%s-%s is not %s %s" % (tname, y, m, dd, name, d))
            misses += 1
            continue
        for column, (mine, theirs, allowed) in enumerate(zip(day_times(d), given, TOLERANCE)):
            apart = abs(seconds(mine) - theirs)
            if min(apart, 86400 - apart) > allowed:
                print("%s, column %d: %s here, %s in the table"
                      % (name, column, hms(mine), hms(theirs / 60)))
                misses += 1
    return misses


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(1 if check(sys.argv[2]) else 0)
    for name, d in DAYS:
        print('{"%s", %d, %d, %d, %s},' % (name, d.year, d.month, d.day,
                                           ", ".join(hms(t) for t in day_times(d))))
