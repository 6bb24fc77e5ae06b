#include "zmanim/day_info_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

namespace tov {
namespace {

TEST(DayInfoFields, EveryTimeFieldOnceByName) {
  // Every member but DateText is a double listed in the table.
  static_assert(sizeof(TDayInfo) == sizeof(std::string) + kDayInfoTimeFields * sizeof(double));
  std::set<std::string> names;
  std::set<const double*> members;
  TDayInfo info;
  for (const TDayField& f : DayInfoFields) {
    SCOPED_TRACE(f.Name);
    EXPECT_TRUE(names.insert(f.Name).second);
    EXPECT_TRUE(members.insert(&(info.*f.Member)).second);
    EXPECT_EQ(FindDayInfoField(f.Name), &f);
  }
  EXPECT_EQ(members.size(), kDayInfoTimeFields);
}

// Kinds as the record's fields were given.
TEST(DayInfoFields, KindsAndLookupAsGiven) {
  struct Row {
    const char* name;
    TDayFieldKind kind;
    double TDayInfo::*member;
  };
  const Row rows[] = {
      {"Alot1975", TDayFieldKind::DateTime, &TDayInfo::Alot1975},
      {"ShkiaSeaLevel", TDayFieldKind::TimeOfDay, &TDayInfo::ShkiaSeaLevel},
      {"PlagStrict", TDayFieldKind::TimeOfDay, &TDayInfo::PlagStrict},
      {"RabbenuTam72SeaLevel", TDayFieldKind::TimeOfDay, &TDayInfo::RabbenuTam72SeaLevel},
      {"HourMga", TDayFieldKind::Duration, &TDayInfo::HourMga},
      {"HourChabad", TDayFieldKind::Duration, &TDayInfo::HourChabad},
      {"Watch3EndMga", TDayFieldKind::TimeOfDay, &TDayInfo::Watch3EndMga},
      {"Watch3EndMalbim", TDayFieldKind::DateTime, &TDayInfo::Watch3EndMalbim},
      {"Tzeit45", TDayFieldKind::TimeOfDay, &TDayInfo::Tzeit45},
      {"TefilaMgaSephardi", TDayFieldKind::DateTime, &TDayInfo::TefilaMgaSephardi},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TDayField* f = FindDayInfoField(r.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind, r.kind);
    EXPECT_EQ(f->Member, r.member);
  }
  int timeOfDay = 0, durations = 0;
  for (const TDayField& f : DayInfoFields) {
    timeOfDay += f.Kind == TDayFieldKind::TimeOfDay;
    durations += f.Kind == TDayFieldKind::Duration;
  }
  EXPECT_EQ(timeOfDay, 14);
  EXPECT_EQ(durations, 3);
  EXPECT_EQ(FindDayInfoField("DateText"), nullptr);
  EXPECT_EQ(FindDayInfoField("netz"), nullptr);  // names match exactly
  EXPECT_EQ(FindDayInfoField(""), nullptr);
}

}  // namespace
}  // namespace tov
