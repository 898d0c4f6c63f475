// The roadside billboards of the city.
#pragma once

namespace adeda::content {

struct CityPlan;
class Scenery;

/// A billboard at each of the plan's billboard sites: its steelwork goes into the scenery, and its lit panel,
/// which shows our own poster until a banner of the maker's other games arrives, is an object of its own.
void addBillboards(const CityPlan& plan, Scenery& scenery);

}  // namespace adeda::content
