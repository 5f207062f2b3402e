package com.zorbela.lib;

/** What the library expects of the object that is handed to {@code setDelegate}. */
interface PlatformDelegate {
    void onPay(int type);
    void onSetUpPayment();
    boolean onInAppEnabled();
    void onShowBanner2(int kind, int y, int width, int height);
    void onShowBanner(boolean show);
    void onLoadBanner(int kind);
    boolean onHasBanner(int kind);
    boolean onIsBannerLoading(int kind);
    boolean onHasAdInitialized();
    void onLoadAnotherBanner();
    void onAppWall();
    void onTrackEvent(String name);
    void onTrackEventWithParameter(String name, String value);
    void onEarnVirtualCurrency(long amount);
    void onSpendVirtualCurrency(String item, long amount);
    void onLevelUp(String name, int level);
    void onPostScore(String name, int board, long score);
    void onLoginFacebook();
    String onGetFacebookId();
    void onFacebook();
    void onInviteFriends();
    void onShare(String title, String text);
    void onShareScreen(String title, String text);
    void onRateUs();
    void onFeedback(String subject);
    void onOpenLink(String link);
    void onShowAppLink();
    void onShowMore();
    boolean onHasPrivacyChecked();
    boolean onIsInEuropeanEconomicArea();
    void onShowPrivacyForm();
    void onSetAudience(int audience);
    void onRequestText(String prompt);
    void onKeepAwake(boolean on);
    void onFinish();
    boolean onIsOnline();
    void onCreateServer(String name);
    void onDestroyServer();
    void onJoinServer(String name);
    void onLeaveServer();
    boolean onSendServer(String data);
    boolean onSendClient(String client, String data);
    boolean onSendAllClients(String data);
}
