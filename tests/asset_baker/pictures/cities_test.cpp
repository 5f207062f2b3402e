// The pictures' sources write out what the game's table of cities holds: names, stakes and one button and
// one title for each city; the texts' boxes measure each name for its trophy. Nothing else ties them
// together, so these tests do.

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "asset_baker/files.h"
#include "asset_baker/pictures/sources.h"
#include "base/format.h"
#include "rules/table_scheme.h"

namespace asset_baker {
namespace {

using poker::kCities;
using poker::TableScheme;

/// How the city buttons write an amount: whole numbers in the largest unit that keeps them short.
std::string stakeText(std::int64_t amount, const Values& language) {
    struct Unit {
        std::int64_t size;
        std::string name;
    };
    const bool chinese = language.text("writing") == "chinese";
    const std::vector<Unit> units =
        chinese ? std::vector<Unit>{{1'000'000'000'000, "兆"},
                                    {100'000'000, language.text("yi")},
                                    {10'000, language.text("wan")}}
                : std::vector<Unit>{
                      {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
    if (amount >= 10'000) {
        for (const auto& [size, name] : units) {
            if (amount >= size && amount % size == 0) return std::to_string(amount / size) + name;
        }
    }
    std::string digits = std::to_string(amount);
    if (!chinese) {
        for (auto end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    }
    return digits;
}

class CitySources : public testing::Test {
protected:
    /// The values of each repetition that `each` asks for.
    std::vector<Values> each(const std::string& terms) const {
        pugi::xml_document document;
        document.append_child("each").append_attribute("each") = terms.c_str();
        return sources.repetitions(document.first_child(), sources.sharedValues());
    }

    /// The city of each picture of the sheets of that name, sheet by sheet, as the English pictures at rest.
    std::vector<std::vector<int>> citiesOnSheets(const std::string& sheetName) const {
        std::vector<std::vector<int>> sheets;
        for (const pugi::xml_node sheet : sources.declarations("sheet")) {
            if (sheetName != sheet.attribute("name").value()) continue;
            for (const Values& values : sources.repetitions(sheet, sources.sharedValues())) {
                if (values.text("language") != "e") continue;
                std::vector<int>& cities = sheets.emplace_back();
                for (const Values& picture : sources.repetitions(sheet.child("picture"), values)) {
                    if (!picture.has("state") || picture.text("state") == "off")
                        cities.push_back(static_cast<int>(picture.number("city")));
                }
            }
        }
        return sheets;
    }

    PictureSources sources{SOURCE_ASSETS "pictures/"};
};

/// Every city once, in order, and no sheet of more than `most`.
void expectEveryCityOnce(const std::vector<std::vector<int>>& sheets, std::size_t most) {
    std::vector<int> all;
    for (const std::vector<int>& sheet : sheets) {
        EXPECT_LE(sheet.size(), most);
        all.insert(all.end(), sheet.begin(), sheet.end());
    }
    std::vector<int> expected(kCities.size());
    for (std::size_t city = 0; city < expected.size(); ++city) expected[city] = static_cast<int>(city);
    EXPECT_EQ(all, expected);
}

TEST_F(CitySources, NameTheGamesCitiesInItsOrder) {
    const std::vector<Values> cities = each("cities");
    ASSERT_EQ(cities.size(), kCities.size());
    for (std::size_t city = 0; city < kCities.size(); ++city) {
        EXPECT_EQ(cities[city].text("e"), kCities[city].name);
        EXPECT_EQ(cities[city].text("file") + "_title.png", kCities[city].titlePicture);
    }
}

TEST_F(CitySources, MeasureEveryCitysNameForItsTrophy) {
    const base::JsonDocument boxes = readJson(SOURCE_ASSETS "languages/boxes.json");
    std::vector<std::string> measured;
    for (const base::Json& box : boxes.root().elements()) {
        if (box["name"].asString() != "trophy's name") continue;
        for (const base::Json& key : box["keys"].elements()) measured.push_back(key.asString());
    }
    std::vector<std::string> names;
    for (const poker::City& city : kCities) names.emplace_back(city.name);
    EXPECT_EQ(measured, names) << "a name that no box claims is measured in the message box, which is wider";
}

TEST_F(CitySources, WriteTheStakesOfTheGamesTables) {
    for (const Values& row : each("languages cities")) {
        const TableScheme scheme(TableScheme::idOf(static_cast<int>(row.number("city")), true));
        const std::string writing = row.text("writing");
        const std::string where = base::format("%s in %s", row.text("e"), row.text("language"));
        EXPECT_EQ(row.text(writing + "_low"), stakeText(scheme.minBet, row)) << where;
        EXPECT_EQ(row.text(writing + "_high"), stakeText(scheme.maxBet, row)) << where;
        EXPECT_EQ(scheme.minBuyIn, scheme.maxBet) << "the button shows one number for both";
    }
}

TEST_F(CitySources, DrawEveryCitysButtonsTitleAndFelt) {
    expectEveryCityOnce(citiesOnSheets("{language}_select_table_{suffix}"), 3);
    expectEveryCityOnce(citiesOnSheets("{language}_city_titles_{part}"), 5);
    EXPECT_EQ(each("table_looks").size(), static_cast<std::size_t>(poker::kFeltCount));
}

}  // namespace
}  // namespace asset_baker
