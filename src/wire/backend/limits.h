#pragma once

#include <cstdint>

#include "wire/backend/json_fields.h"

// The bounds of the backend's members, named once so that both ends check the same.
namespace wire::backend::limits {

inline constexpr TextLimit kTitleId{32, true};
inline constexpr TextLimit kPlayerId{32, true};
inline constexpr TextLimit kCustomId{100, true};
inline constexpr TextLimit kDeviceId{128, true};
inline constexpr TextLimit kDeviceText{128};
inline constexpr TextLimit kSocialId{128, true};
inline constexpr TextLimit kSecret{2048, true};
inline constexpr TextLimit kTicket{256};
inline constexpr TextLimit kApplicationId{64, true};
inline constexpr TextLimit kDisplayName{64, true};
inline constexpr TextLimit kUrl{1024, true};
inline constexpr TextLimit kOptionalUrl{1024};
inline constexpr TextLimit kPermission{16};
inline constexpr TextLimit kCatalogVersion{32, true};
inline constexpr TextLimit kItemId{64, true};
inline constexpr TextLimit kItemText{256};
inline constexpr TextLimit kCustomData{4096};
inline constexpr TextLimit kStatisticName{64, true};

inline constexpr std::size_t kMaxDataKeysPerPlayer = 100;
inline constexpr CountLimit kDataUpdate{10, {64, true}, {10000}};
inline constexpr CountLimit kDataKeys{20, {64, true}};
inline constexpr CountLimit kDataRecords{kMaxDataKeysPerPlayer, {64, true}};
inline constexpr CountLimit kTitleData{100, {64, true}, {10000}};
inline constexpr CountLimit kStatistics{100};
inline constexpr CountLimit kCurrencies{8, {2, true}};
inline constexpr CountLimit kItems{500};
inline constexpr CountLimit kFriends{500};

inline constexpr NumberLimit kUnixSeconds{0, 253'402'300'799};  // to the end of the year 9999
inline constexpr NumberLimit kInt32{INT32_MIN, INT32_MAX};
inline constexpr NumberLimit kAmount{0, INT32_MAX};
inline constexpr NumberLimit kUsageCount{1, 1'000'000};
inline constexpr NumberLimit kUsagePeriodSeconds{1, 10LL * 365 * 24 * 3600};

}  // namespace wire::backend::limits
