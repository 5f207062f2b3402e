# Every build setting is a cache variable SANVORIA_<NAME> and a constant of "base/build_settings.h".
set(SETTING_DEFINITIONS "")
function(build_setting name constant default description)
    set(SANVORIA_${name} "${default}" CACHE STRING "${description}")
    string(APPEND SETTING_DEFINITIONS "\n/// ${description}\n"
           "inline constexpr std::string_view ${constant} = R\"setting(${SANVORIA_${name}})setting\";\n")
    set(SETTING_DEFINITIONS "${SETTING_DEFINITIONS}" PARENT_SCOPE)
endfunction()

build_setting(GAME_HOST kGameHost "localhost:8443" "Host (and port) of the game service.")
build_setting(LEADERBOARD_HOST kLeaderboardHost "localhost:8443" "Host (and port) of the leaderboard service.")
build_setting(ROOM_HOST kRoomHost "localhost" "Host of the server that keeps a room for each table.")
build_setting(WEB_API_KEY kWebApiKey "sanvoria-webkey" "Key that signing up and logging in present.")
build_setting(LEADERBOARD_PASSWORD kLeaderboardPassword "sanvoria-ranking" "Password of the leaderboard service.")
build_setting(SCORE_DELETION_SECRET kScoreDeletionSecret "sanvoria-erasure" "Proves that a request to delete scores is the game's.")
build_setting(LOCAL_KEY kLocalKey "Sv7#kQ2!mZ9@pX4w" "16 characters that encrypt stored secrets; keep them for good.")
build_setting(PROJECT_PAGE kProjectPage "https://sanvoria.example/" "The project's page.")
build_setting(ANNOUNCEMENT_PAGE kAnnouncementPage "${SANVORIA_PROJECT_PAGE}" "The page that the main menu's announcement leads to.")
include(${CMAKE_CURRENT_LIST_DIR}/platform_settings.cmake)

configure_file(${PROJECT_SOURCE_DIR}/src/base/build_settings.h.in
               ${PROJECT_BINARY_DIR}/generated/base/build_settings.h @ONLY)
