#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/damage.h"
#include "engine/input/input_router.h"
#include "engine/scene/backdrops.h"
#include "engine/scene/node.h"
#include "engine/window/view.h"

namespace engine {

using SceneMaker = std::function<std::shared_ptr<Node>()>;

/// Runs one scene at a time: keeps its clock, hands it input and draws it into the view.
class Director {
public:
    static Director& getInstance();

    Director();
    ~Director();

    // The screen. The design area covers it without a border, so one axis may be cropped.

    /// The host says what kind of view it wants before the application is launched.
    void setViewOptions(const ViewOptions& options) { viewOptions_ = options; }
    /// Throws `std::runtime_error` when there is no display to open it on.
    void openView(const std::string& name);
    View* view() const { return view_.get(); }

    /// The shape of the device's screen, in its pixels.
    void setScreenSize(Size size) { viewOptions_.screenSize = size; }
    void setDesignResolution(Size size) { designSize_ = size; }
    Size windowSize() const { return designSize_; }
    /// The part of the design area that the screen shows.
    Rect visibleArea() const;
    Size visibleSize() const { return visibleArea().size; }
    Point visibleOrigin() const { return visibleArea().origin; }

    // Scenes.

    /// Once the current frame or handler is over, ends the running scene and only then makes the new one. Of
    /// several requests the last one counts.
    void replaceScene(SceneMaker makeScene) { nextScene_ = std::move(makeScene); }
    Node* runningScene() const { return scene_; }
    /// Drawn above every scene and outliving them: the place for the host's own dialogs.
    Node& overlay() { return *overlay_; }
    InputRouter& input() { return input_; }
    /// Removes the scene and the overlay's children; the host does this before it destroys the game's
    /// instances.
    void clear();

    // The frame loop.

    /// The seconds of real time that a frame may spend waiting for textures to load.
    static constexpr double kTexturePatience = 0.003;
    /// A host, or a test that would have every picture in the frame that follows its change, may allow more.
    void setTexturePatience(double seconds) { texturePatience_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    bool showsStatistics() const { return showsStatistics_; }
    /// Whether the loop logs its frame rate.
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }
    bool isLoopRunning() const { return loopRunning_; }
    void stopLoop();
    void startLoop();
    /// Asks the host to end the application.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    /// One frame without its drawing: answers from other threads, actions, then updates. Nothing while
    /// stopped.
    void update();
    /// How long the host may wait for an event before the next frame: 0 while something moves or a
    /// per-frame update runs, the time to the next timer while only timers wait, and nothing when only an
    /// event or an answer can change anything. It is counted from the last update.
    std::optional<double> secondsToNextFrame();

    /// Draws the scene into the view, if anything has changed since it was last drawn, and says whether it
    /// did. No frame waits long for a picture. A new scene is first drawn once its pictures and its loaded
    /// sheets have come, or a second after it began without those still on their way; until then the view
    /// keeps what it showed. Later, a picture that is slow to load joins a frame or two late.
    bool draw();
    /// In pixels of the view: what the last drawing drew again.
    const std::vector<Rect>& drawnAreas() const { return drawnAreas_; }
    /// The same, but always, and with every picture.
    void drawWhole();
    /// Has the next frame drawn whole, such as when the window was uncovered or resized.
    void redraw() { changed_ = whole_ = true; }
    /// The host's renderer lost what the view kept between frames, as when its targets were reset; with
    /// `everyTexture`, its device was reset and every texture was lost too. The next frame is drawn whole,
    /// after every texture that it shows has been taken up again.
    void loseDrawing(bool everyTexture);

private:
    friend class Node;

    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }
    /// Static, since nodes change while the director itself is being made.
    static void markChanged() { changed_ = true; }
    /// That many pixels of the view are to be drawn again, for a change of that node at that place in the
    /// drawing order, where it is known.
    static void damage(const Rect& pixels, int order = -1, const Node* node = nullptr) {
        damage_.add(pixels);
        backdrops_.note({pixels, order, node});
    }
    double measureFrame();
    void collectBusyNodes(Node& node);
    static double secondsToNextChange(const Node& node);
    void advanceNodes(double seconds);
    void changeScene();
    /// Whether a new scene should stay unshown for now; loads what it can meanwhile.
    bool awaitsPictures();
    /// Says whether it drew anything.
    bool drawWithin(double patienceSeconds, bool whole);
    Canvas& measureNodes();
    /// Where only parts are drawn, draws the backdrops that these parts need and have not kept; otherwise
    /// lets them all go. Says, for each part, from which node on it is drawn over its backdrop.
    const std::vector<int>& drawBackdrops(Canvas& canvas, bool partly);

    ViewOptions viewOptions_;
    std::unique_ptr<View> view_;
    Size designSize_ = viewOptions_.screenSize;

    std::shared_ptr<Node> root_ = std::make_shared<Node>();
    Node* overlay_;
    Node* scene_ = nullptr;
    SceneMaker nextScene_;
    bool sceneIsNew_ = false;
    double sceneBegan_ = 0;
    InputRouter input_;
    std::vector<std::shared_ptr<Node>> removed_;
    std::vector<Node*> acting_;
    std::vector<Node*> updating_;

    double frameInterval_ = 1.0 / 60;
    double texturePatience_ = kTexturePatience;
    std::optional<double> lastFrameTime_;
    /// What the host was told it might wait, which the next frame's length may take.
    double plannedWait_ = 0;
    /// Whether what is on the view is out of date.
    static inline bool changed_ = true;
    static inline Damage damage_;
    static inline Backdrops backdrops_;
    bool whole_ = true;
    /// Whether the next frame waits for every picture, which a lost device took.
    bool awaitsLostTextures_ = false;
    std::vector<Rect> drawnAreas_;
    bool showsStatistics_ = false;
    bool loopRunning_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
