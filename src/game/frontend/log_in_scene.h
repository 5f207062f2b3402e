#pragma once

#include "game/web/social_account.h"
#include "game/widgets/screen.h"

namespace sanvoria {

/// Where a user without a working account chooses how to play. Only the guest's button is shown, but a social
/// log-in that the platform reports is linked all the same.
class LogInScene : public Screen {
public:
    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<LogInScene>(); }

    LogInScene();

private:
    enum class Tag { NetworkProblem = 1001 };

    void onEnter() override;
    void setUpBatchNodes() override;
    void setUpTexts();
    void setUpMenu();

    static void performSignUp();
    void performAssociate(const SocialAccount& account);
    void popNetworkProblem();
};

}  // namespace sanvoria
