// Features: the log of the places where the main unit uses a feature that
// Ada 95 added to Ada 83, and its report at the end of the run under -x9,
// grouped by feature with a reference code. The scanner, the parser and the
// semantic analysis note every use they recognise, whether or not -x9 is
// given; only uses in the main unit's source are kept. The log lives for
// the whole run: uses of every main file accumulate and are reported once.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <string_view>

namespace Features {

enum Ada_95_Feature : uint8_t {
#define FEATURE(Name, Code) Name,
#include "driver/features.def"
};

constexpr int32_t Feature_Count = 0
#define FEATURE(Name, Code) +1
#include "driver/features.def"
    ;

// The four-character reference code and the literal's image of each feature.
constexpr std::string_view Feature_Code[] = {
#define FEATURE(Name, Code) Code,
#include "driver/features.def"
};
constexpr std::string_view Feature_Image[] = {
#define FEATURE(Name, Code) #Name,
#include "driver/features.def"
};

struct Feature_Use {
  Ada_95_Feature Feature;
  Source_Location Location;
};

// The uses in entries 1 .. Last; entry 0 is the sort's temporary.
using Feature_List_Table = Growable_Table<Feature_Use, int32_t, 0, 100, 300>;
extern Feature_List_Table Feature_List;

// The log is active: set by Start_Recording under -x9, and while the parser
// and the analysis work on a unit, True exactly for the main unit under
// -x9. Report_Features prints only when it is set.
extern bool Recording;

// Creates the log empty (entry 0 reserved); once, at start-up.
void Elaborate_Body();

// Under -x9: sets Recording and empties the log; otherwise nothing.
void Start_Recording();

// Records a use of F at L when L lies in the source of the main unit.
void Note_Feature(Ada_95_Feature F, Source_Location L);

// When Recording: a line end, then "No use of Ada 95 features recorded" and
// a line end, or "Use of Ada 95 Features" and, per feature in order, its
// code and name and its uses as line(column), sorted by unit and location,
// each use once.
void Report_Features();

} // namespace Features
