/*
 * Runs the planners one after another on the same source folder and joins their jobs into one
 * list, in the order of the planners. An exception from one of them ends the planning.
 */
#include "asset_baker/plan.h"

#include "asset_baker/fonts/bitmap_fonts.h"
#include "asset_baker/fonts/outline_fonts.h"
#include "asset_baker/pictures/pictures.h"
#include "asset_baker/sounds/sounds.h"
#include "asset_baker/texts/languages.h"

namespace asset_baker {

Jobs planJobs(const std::string& sources) {
    using Planner = Jobs (*)(const std::string& sources);
    const std::vector<Planner> planners = {planSounds,      planOutlineFonts, planPictures,
                                           planBitmapFonts, planLanguages,    planVoiceOvers};

    Jobs jobs;
    for (const Planner plan : planners) {
        for (Job& job : plan(sources)) jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace asset_baker
