/*
 * Plain records for the replies of three look-ups, each with its own test of whether the reply is
 * good enough to use. A reply passes when its address, region and country fields are all
 * non-empty, whatever the rest holds. The tests read different members: the address is ip in two
 * records and query in the third, and the Ipstack test reads the code fields for region and
 * country.
 */
#pragma once

#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::Networking {

// The answers of the three country look-up services; field names are the services' JSON keys.
struct IpInfomation_Ipinfo {
    std::string ip, hostname, city, region, country, loc, postal, timezone;
    // The list repeats each member declared above, so the two have to be changed together.
    LOTRIX_RECORD_FIELDS(ip, hostname, city, region, country, loc, postal, timezone)
    bool IsUsable() const { return !ip.empty() && !region.empty() && !country.empty(); }
};

struct IpInfomation_Ipstack {
    std::string ip, hostname, continent_code, continent_name, country_code, country_name,
        region_code, region_name, city, zip;
    // Zero is both the starting value and a real coordinate, and IsUsable does not look at it.
    float latitude = 0.0f;
    float longitude = 0.0f;
    LOTRIX_RECORD_FIELDS(ip, hostname, continent_code, continent_name, country_code, country_name,
                         region_code, region_name, city, zip, latitude, longitude)
    bool IsUsable() const { return !ip.empty() && !region_code.empty() && !country_code.empty(); }
};

struct IpInfomation_Ipapi {
    std::string status, country, countryCode, region, regionName, city, zip;
    float lat = 0.0f;
    float lon = 0.0f;
    std::string timezone, query;
    LOTRIX_RECORD_FIELDS(status, country, countryCode, region, regionName, city, zip, lat, lon,
                         timezone, query)
    bool IsUsable() const { return !query.empty() && !region.empty() && !country.empty(); }
};

}  // namespace MyManager::Networking
