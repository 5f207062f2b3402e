/*
 * Parses scores on their own, then bakes whole sounds and measures the MP3 files that result. The
 * fixture writes a source file and hands the planner to the bakery, which returns the faults as
 * text, so an empty string means that all went well. Loudness is compared with some tolerance,
 * since encoding changes the samples slightly.
 */
#include "asset_baker/sounds/sounds.h"

#include <cmath>

#include "asset_baker/bakery.h"
#include "asset_baker/sounds/studio.h"

namespace asset_baker {
namespace {

using testing::HasSubstr;

class Sounds : public Bakery {
protected:
    // The members given are added to an object that already names the sound font and two
    // materials: a tone of 0.1 s, and a stretch of air with nothing to hear.
    std::string bakeSounds(const std::string& members) {
        addSource("sounds/sounds.json", R"({"soundFont": "/usr/share/sounds/sf2/TimGM6mb.sf2",
            "materials": {"bell": "synth 0.1 sine 900 fade 0.005 0.1 0.05", "air": "trim 0 0.1"}, )" +
                                            members + '}');
        return bakeWith(planSounds);
    }
};

TEST(Score, ReadsNotesChordsAndRests) {
    const Score score = Score::parse("tempo 60  # slow\npart 12 70\nC4:1 -:0.5 Eb4+A4:2.5 |\npart 1 9 C2:1");
    ASSERT_EQ(score.parts.size(), 2u);
    EXPECT_EQ(score.parts[0].instrument, 12);
    EXPECT_EQ(score.parts[0].velocity, 70);
    // A note holds its pitch, start and length, with 600 ticks to the beat. C4 ends at 600, the
    // rest adds 300, and both notes of the chord start at 900 and last 2.5 * 600 = 1500.
    EXPECT_EQ(score.parts[0].notes,
              (std::vector<Score::Note>{{60, 0, 600}, {63, 900, 1500}, {69, 900, 1500}}));
    // Each part starts again at 0, so the second plays together with the first and does not
    // lengthen the score.
    EXPECT_EQ(score.parts[1].notes, (std::vector<Score::Note>{{36, 0, 600}}));
    EXPECT_EQ(score.seconds(), 4);
}

TEST(Score, FaultsAreNamed) {
    const std::pair<const char*, const char*> faults[] = {
        {"part 1 1\nC4:3 |", "line 2 of the score: a bar does not have four beats"},
        {"part 1 1 H4:1", R"("H4" is not a note)"},
        {"part 1 1 C4", "needs a length"},
        {"part 1 1 C4:-1", "needs a length"},
        {"part 129 1", "the instrument must be 1 to 128"},
        {"tempo 0", "the tempo must be"},
        {"C4:1", "notes need a part"},
        {"tempo 80", "empty"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Score::parse(fault.first); },
                    testing::ThrowsMessage<BakeError>(HasSubstr(fault.second)));
    }
}

TEST_F(Sounds, ALoopKeepsItsExactLengthAndRingsAcrossItsSeam) {
    addSource("sounds/scores/tune.score", "tempo 120 part 12 90 -:3.5 C4:0.5 |");
    ASSERT_EQ(bakeSounds(R"("music": {"loop": {"score": "tune", "loudness": -20}})"), "");
    const Sound loop = studio::readMp3(baked + "loop.mp3");
    // Four beats at a tempo of 120 last 2 s. MP3 codes whole blocks of samples, so an exact length
    // also means that no padding is left at the ends.
    EXPECT_DOUBLE_EQ(loop.seconds(), 2);

    const std::vector<float>& samples = loop.samples();
    // The score opens with a rest, so whatever sounds here is the last note, still ringing after
    // the end and carried over to the start.
    EXPECT_GT(Sound({samples.begin(), samples.begin() + Sound::kRate / 2}).loudness(), -35);
    // Stepping back by kChannels reaches the first channel of the last moment, so one channel is
    // compared with itself across the seam. A large jump there would click.
    EXPECT_LT(std::abs(samples.front() - samples[samples.size() - Sound::kChannels]), 0.02);
}

TEST_F(Sounds, EffectsHaveTheLoudnessAndTimingAskedFor) {
    addSource("sounds/scores/ding.score", "part 13 40 -:4 C5:0.5");
    ASSERT_EQ(bakeSounds(R"("jingles": {"ding": {"score": "ding", "loudness": -20}},
        "clatters": {"knock": {"material": "bell", "loudness": -26, "strikes": [[0, 1, 1], [0.5, 2, 0.5]]}})"),
              "");
    const Sound ding = studio::readMp3(baked + "ding.mp3");
    EXPECT_NEAR(ding.loudness(), -20, 1);
    EXPECT_LT(ding.seconds(), 2) << "the opening rest is trimmed";
    const Sound knock = studio::readMp3(baked + "knock.mp3");
    EXPECT_NEAR(knock.loudness(), -26, 1);
    // The second strike starts at 0.5 s and runs at double speed, so the tone of 0.1 s takes 0.05
    // s and the whole ends at 0.55 s.
    EXPECT_NEAR(knock.seconds(), 0.55, 0.005);
}

TEST_F(Sounds, FaultsAreNamed) {
    // One faulty sound does not stop the others: each gets its own line. The length in b is its
    // strike at 1 s and the tone's 0.1 s.
    EXPECT_EQ(bakeSounds(R"("clatters": {"a": {"material": "bell", "loudness": -3, "strikes": [[0]]},
                                         "b": {"material": "bell", "longest": 1, "strikes": [[1]]},
                                         "c": {"material": "air", "strikes": [[0]]}})"),
              "a.mp3: would clip at a loudness of -3.0 dB\n"
              "b.mp3: lasts 1.10 s, and may last 1.00 s\n"
              "c.mp3: is silent\n");
}

TEST_F(Sounds, EverySpeakerSaysEveryLine) {
    const std::string speakers =
        R"({"loudness": -22, "speakers": {"e": {"voice": "en-us", "wordsPerMinute": 160},
        "c": {"voice": "yue", "wordsPerMinute": 160}}, )";
    // The words of e begin with a hyphen, which programs often take for the start of an option; it
    // must still be spoken.
    addSource("sounds/voice_overs.json", speakers + R"("lines": {"banker": {"e": "-Banker", "c": "莊家"}}})");
    ASSERT_EQ(bakeWith(planVoiceOvers), "");
    for (const char* file : {"e_banker.mp3", "c_banker.mp3"}) {
        const Sound speech = studio::readMp3(baked + file);
        EXPECT_NEAR(speech.loudness(), -22, 1) << file;
        EXPECT_NEAR(speech.seconds(), 0.6, 0.4) << file;
    }

    addSource("sounds/voice_overs.json", speakers + R"("lines": {"banker": {"e": "Banker"}}})");
    // Missing words are found while planning, before anything is spoken.
    EXPECT_THAT([&] { planVoiceOvers(sources); },
                testing::ThrowsMessage<BakeError>(HasSubstr("c_banker has no words")));
}

}  // namespace
}  // namespace asset_baker
