#include "engine/run/engine_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "engine/core/user_file.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "engine/run/user_folder.h"
#include "platform/hge.h"
#include "platform/os.h"

namespace {

constexpr const char* kTag = "Q_MAIN";
constexpr const char* kEngineName = "q_engine";
constexpr const char* kEngineVersion = "2.29 build 45.2007.08.16";
constexpr const char* kDashes = "--------------------------------------------------";

struct ScreenMode {
  int width = 0;
  int height = 0;
  int bpp = 0;
  bool windowed = false;

  bool operator==(const ScreenMode&) const = default;
};

HGE* g_hge = nullptr;
int g_lock = PLAT_LOCK_ERROR;
bool g_mode_chosen = false;  // screen.lua is written only once a mode was chosen
bool g_still_frame = false;  // the frame after focus loss takes no time

ScreenMode DefaultMode() {
  return {Q_GetStateInt(Q_STATE_SCREEN_W), Q_GetStateInt(Q_STATE_SCREEN_H),
          Q_GetStateInt(Q_STATE_SCREEN_BPP), Q_GetStateBool(Q_STATE_WINDOWED)};
}

// screen.SCREEN from the store; the whole mode from the settings when bpp is missing or a
// size or the depth is below 1. A missing is_windowed alone reads as full screen.
ScreenMode ReadScreenMode() {
  ScreenMode mode;
  mode.width = INI_GetInt("screen", "SCREEN", "w");
  mode.height = INI_GetInt("screen", "SCREEN", "h");
  mode.windowed = INI_GetBool("screen", "SCREEN", "is_windowed");
  mode.bpp = INI_GetInt("screen", "SCREEN", "bpp");
  if (INI_Failed() || mode.width < 1 || mode.height < 1 || mode.bpp < 1) return DefaultMode();
  return mode;
}

std::string LogFileName() {
  const char* app = Q_GetStateStr(Q_STATE_APP_NAME);
  char name[1000];
  if (Q_GetStateBool(Q_STATE_LOG_TIMESTAMP)) {
    const PLAT_LocalTime t = PLAT_GetLocalTime();
    snprintf(name, sizeof name, "%s_%d-%.2d-%.2d_%.2d-%.2d-%.2d.log", app, t.year, t.month, t.day,
             t.hour, t.minute, t.second);
  } else {
    snprintf(name, sizeof name, "%s.log", app);
  }
  return name;
}

void LogBanner() {
  LOG_Raw("\n%s", kDashes);
  LOG_Raw("%s v.%s\npowered by %s v.%s\n%s", Q_GetStateStr(Q_STATE_TITLE),
          Q_GetStateStr(Q_STATE_VERSION), kEngineName, kEngineVersion,
          Q_GetStateStr(Q_STATE_CREDITS));
  LOG_Raw("%s\n\n", kDashes);
}

void ApplyMode(const ScreenMode& mode) {
  g_hge->System_SetState(HGE_SCREENWIDTH, mode.width);
  g_hge->System_SetState(HGE_SCREENHEIGHT, mode.height);
  g_hge->System_SetState(HGE_SCREENBPP, mode.bpp);
  g_hge->System_SetState(HGE_WINDOWED, mode.windowed);
  Q_SetScreenMode(mode.width, mode.height, mode.bpp, mode.windowed);
  g_mode_chosen = true;
}

// A mode that cannot be opened must not lock the player out: the settings' default mode
// is tried once before start-up gives up.
bool Initiate(const ScreenMode& stored) {
  if (g_hge->System_Initiate()) return true;
  const ScreenMode fallback = DefaultMode();
  if (fallback == stored) return false;
  LOG_Module(LOG_WARNING, kTag, "Q_Open", "screen mode %dx%d failed (%s); trying %dx%d",
             stored.width, stored.height, g_hge->System_GetErrorMessage(), fallback.width,
             fallback.height);
  g_hge->System_Shutdown();
  ApplyMode(fallback);
  return g_hge->System_Initiate();
}

// A start-up failure the player can meet: in the log, on stderr and in a box.
void StartUpFailed(const char* text) {
  LOG_Module(LOG_ERROR, kTag, "Q_Open", "%s", text);
  PLAT_MessageBox("Error", text);
}

void WriteScreenFile() {
  INI_SetSaveFolder();
  INI_SaveScreenFile(Q_GetScreenWidth(), Q_GetScreenHeight(), Q_GetScreenBpp(), Q_GetWindowed());
}

// Why a preferred folder was passed over, so progress that seems lost can be found; with no
// folder at all the player is told that nothing will be saved.
void ReportUserFolder(const std::string& folder, const std::vector<std::string>& notes) {
  for (const std::string& note : notes)
    LOG_Module(LOG_WARNING, kTag, "Q_Open", "user folder passed over: %s", note.c_str());
  if (folder.empty() && Q_GetStateBool(Q_STATE_USER_FOLDERS)) {
    std::string text = "No folder for saved games could be written";
    for (const std::string& note : notes) text += "\n" + note;
    text += "\nThe game runs, but nothing will be saved.";
    PLAT_MessageBox("Warning", text.c_str());
    return;
  }
  const int removed = UFILE_RemoveStaleTemps(folder);
  if (removed > 0)
    LOG_Module(LOG_INFO, kTag, "Q_Open", "%i files of interrupted saves removed", removed);
}

}  // namespace

int Q_Run() {
  g_lock = PLAT_LockInstance(Q_GetStateStr(Q_STATE_APP_NAME));
  if (g_lock == PLAT_LOCK_BUSY) {
    // No log and no box: the log file is the running copy's.
    fprintf(stderr, "%s is already running\n", Q_GetStateStr(Q_STATE_TITLE));
    return 0;
  }
  g_hge = hgeCreate(HGE_VERSION);
  if (!g_hge) {
    PLAT_MessageBox("", "Can't create hge");
    PLAT_UnlockInstance(g_lock);
    return 0;
  }
  // Held from before start-up, so a stop request while starting still runs the exit path
  // (the loop ends at its start) instead of killing the process.
  g_hge->System_CatchSignals(true);
  const bool opened = Q_Open();
  if (opened && !g_hge->System_Start())
    LOG_Module(LOG_WARNING, kTag, "Q_Run", "%s, so the game closes", g_hge->System_GetErrorMessage());
  HGE* hge = g_hge;  // the interface outlives its release
  Q_Close();
  hge->System_CatchSignals(false);
  return opened ? 0 : 1;  // a start that failed is told to whoever started the program
}

bool Q_Open() {
  g_mode_chosen = false;
  g_still_frame = false;
  Q_SetScreenMode(0, 0, 0, false);
  LOG_ResetClock();

  const std::string logName = LogFileName();
  const std::string cwd = PLAT_GetCurrentDir();
  const bool userFolders = Q_GetStateBool(Q_STATE_USER_FOLDERS);
  std::vector<std::string> folderNotes;
  const std::string userData =
      Q_FindUserDataFolder(userFolders, Q_GetStateStr(Q_STATE_APP_NAME), cwd, &folderNotes);
  Q_SetStateStr(Q_STATE_USERDATA, userData.c_str());
  // Without a user folder there is no log file either: never one among the shipped data.
  const std::string logPath =
      !userFolders ? logName : userData.empty() ? "" : PLAT_JoinPath(userData, logName);
  g_hge->System_SetState(HGE_LOGFILE, logPath.c_str());

  TIME_Init();
  if (INI_Init() != 1 || INI_Failed()) {
    const std::string where = cwd.empty() ? std::string("the working folder") : "\"" + cwd + "\"";
    const std::string text =
        PLAT_FileReadable(INI_ENGINE_DATA)
            ? std::string(INI_ENGINE_DATA) + " could not be run; the log \"" + logPath + "\" says why"
            : std::string(Q_GetStateStr(Q_STATE_TITLE)) + " can't find its data: no " +
                  INI_ENGINE_DATA + " in " + where +
                  ", in the data folder beside the program or in the installed one";
    StartUpFailed(text.c_str());
    return false;
  }

  char version[255];
  INI_GetStr(version, "version", "DATA", "version");
  if (!INI_Failed()) Q_SetStateStr(Q_STATE_VERSION, version);

  LogBanner();
  LOG_Module(LOG_INFO, kTag, "Q_Open", "userdata directory is \"%s\"", userData.c_str());
  ReportUserFolder(userData, folderNotes);

  const ScreenMode stored = ReadScreenMode();
  g_hge->System_SetState(HGE_FRAMEFUNC, Q_Frame);
  g_hge->System_SetState(HGE_TITLE, Q_GetStateStr(Q_STATE_TITLE));
  g_hge->System_SetState(HGE_ICON, Q_GetStateInt(Q_STATE_ICON));
  ApplyMode(stored);
  g_hge->System_SetState(HGE_FOCUSLOSTFUNC, Q_FocusLost);
  g_hge->System_SetState(HGE_FOCUSGAINFUNC, Q_FocusGained);
  g_hge->System_SetState(HGE_EXITFUNC, Q_Exit);
  g_hge->System_SetState(HGE_USESOUND, false);
  const int fps = Q_GetStateInt(Q_STATE_FPS);
  g_hge->System_SetState(HGE_FPS, fps == 0 ? HGEFPS_VSYNC : fps);

  if (!Initiate(stored)) {
    StartUpFailed(g_hge->System_GetErrorMessage());
    return false;
  }
  Q_QuitFlag = false;
  Q_RunningFlag = 1;

  if (Q_GetStateBool(Q_STATE_USE_PACK)) {
    const char* pack = Q_GetStateStr(Q_STATE_PACK_NAME);
    if (!g_hge->Resource_AttachPack(pack)) {
      LOG_Module(LOG_ERROR, kTag, "Q_Open", "resource pack \"%s\" was not loaded", pack);
      return false;
    }
  }
  RND_Init();

  if (VID_Init() != 1) return false;
  if (INP_Init() != 1) return false;
  CUR_Init();
  ACT_Init();
  SND_Init();  // no sound is no reason to stop
  FNT_Reset();
  GUI_Init();
  SCRCONV_Init();
  WIN_Init();
  return Q_GetCallbacks().open() == 1;
}

bool Q_Frame() {
  TIME_Update();
  if (g_still_frame) {
    // The still picture shows what the game hides, with its timers standing.
    TIME_SetDelta(0);
    g_still_frame = false;
  }
  VID_Update();
  RND_Update();
  INP_Update();
  CUR_Update();
  GUI_Update();
  SCRCONV_Update();
  LOG_UpdateClock();
  g_hge->Gfx_BeginScene();
  const EngineCallbacks& hooks = Q_GetCallbacks();
  for (int (*hook)() : {hooks.hotkeys, hooks.frame, hooks.render}) {
    if (hook() != 1 || Q_QuitFlag) return true;  // the scene stays open; shutdown drops it
  }
  SCRCONV_Draw();
  if (!Q_GetStateBool(Q_STATE_USER_FOLDERS)) VID_UpdateStats();
  g_hge->Gfx_EndScene();
  return false;
}

bool Q_Exit() { return Q_GetCallbacks().exitQuery(); }

bool Q_FocusLost() {
  Q_GetCallbacks().focusLost();
  SND_Pause();
  g_still_frame = true;
  return false;
}

bool Q_FocusGained() {
  Q_GetCallbacks().focusGained();
  SND_Resume();
  ACT_ResetAll();
  TIME_Reset();  // the time away is no frame time
  return false;
}

bool Q_Close() {
  if (g_mode_chosen) WriteScreenFile();
  if (Q_GetCallbacks().close(Q_RunningFlag) != 1) return false;

  VID_Destroy();
  SND_Done();
  FNT_ClearFx();
  GUI_Destroy();
  INI_Done();
  TIME_Done();
  if (Q_GetStateBool(Q_STATE_USE_PACK))
    g_hge->Resource_RemovePack(Q_GetStateStr(Q_STATE_PACK_NAME));
  PLAT_UnlockInstance(g_lock);
  g_lock = PLAT_LOCK_ERROR;
  g_hge->System_Shutdown();
  g_hge->Release();
  g_hge = nullptr;
  return true;
}
