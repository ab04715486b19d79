// The jars on the path: one comes onto the field just ahead of the pet and blocks it until
// lines of its colour have filled it; the elements fly into it one by one.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/media/sound.h"
#include "engine/media/trv_fx.h"
#include "game/core/data_names.h"
#include "game/core/fx_apply.h"
#include "game/core/square_element.h"
#include "game/play/game.h"

namespace {

constexpr int kFullPercent = 100;
constexpr float kSecondsPerMs = 0.001f;

// The colours that have a basic piece. Kind 0, the jar open to all colours, is not among them.
bool IsBasicColour(int c) { return c >= 1 && c <= 5; }

}  // namespace

// Brings in at most one jar per call, on the path cell right after the pet's. A record that is
// full or already active is passed over, so a jar that has been filled does not come back.
void T_Game::spawnJars() {
  std::vector<JarRecord>& jars = field.getJars();
  const std::vector<IntPoint>& path = field.getPath();
  for (JarRecord& jar : jars) {
    if (jar.count >= jar.capacity || jar.active || jar.pathIndex != petPathIndex + 1) continue;
    // The cell ahead of the pet may lie past the path's end, so the index is checked before it is
    // used.
    if (jar.pathIndex < 0 || jar.pathIndex >= static_cast<int>(path.size())) continue;
    // Two records on one square: the second waits until the first has gone.
    const bool taken = std::any_of(jars.begin(), jars.end(), [&](const JarRecord& other) {
      // The record being tested is not active yet at this point, so it cannot block itself.
      return other.active && other.pathIndex == jar.pathIndex;
    });
    if (taken) continue;
    const IntPoint cell = path[jar.pathIndex];
    T_GameField_Square& square = squareAt(cell);
    selection.clear();
    jar.active = true;
    const int kind = jar.kind != 0 ? ELEMENT_JAR_COLOR : ELEMENT_JAR;
    square.setItem(createSquareElement(kind, jar.kind), cell.x, cell.y);
    auto appear = std::make_unique<TRV_Fx>(data_names::kFxJarAppear, TRV_GetMainTimeStream());
    appear->Restart();
    square.setItemEffect(std::move(appear));
    const IntPoint c = cellCentre(cell);
    fieldEffects.Add(data_names::kPsJarAdd, c.x, c.y, true);
    SND_Play(data_names::kSoundJarAppear);
    return;
  }
}

// Queues elements for the first active jar that accepts the colour and sets it as the target;
// updateJarFills then launches them one at a time. A jar of kind 0 accepts each colour but -1, and
// colour 0 suits each jar whose kind is not -1.
void T_Game::feedJar(int color, int count) {
  std::vector<JarRecord>& jars = field.getJars();
  const std::vector<IntPoint>& path = field.getPath();
  for (size_t i = 0; i < jars.size(); ++i) {
    JarRecord& jar = jars[i];
    if (!jar.active || color == -1 || jar.kind == -1) continue;
    if (jar.kind != 0 && color != 0 && jar.kind != color) continue;
    if (jar.pathIndex < 0 || jar.pathIndex >= static_cast<int>(path.size())) continue;
    jarTargetIndex = static_cast<int>(i);
    const IntPoint c = cellCentre(path[jar.pathIndex]);
    jarTarget[0] = c.x;
    jarTarget[1] = c.y;
    // A wildcard flies the jar's own colour, or any basic one into an open jar.
    if (color != 0)
      jarFillColor = color;
    else
      jarFillColor = IsBasicColour(jar.kind) ? jar.kind : GameField::randomKind();
    // Elements queued or flying already count as used room. With a capacity of 10, 4 inside, 2
    // flying and 1 pending, 3 are left, so a line of 5 adds 3. This keeps a jar from being filled
    // past its capacity.
    const int room = jar.capacity - jar.count - jarInFlight - jarPending;
    jarPending += std::max(0, std::min(count, room));
    return;
  }
}

void T_Game::updateJarFills(int dtMs) {
  std::vector<JarRecord>& jars = field.getJars();
  const std::vector<IntPoint>& path = field.getPath();
  const bool haveTarget = jarTargetIndex >= 0 && jarTargetIndex < static_cast<int>(jars.size());
  // erase() returns the next flight, so the iterator moves on by hand only where the flight is
  // kept.
  for (auto it = jarFills.begin(); it != jarFills.end();) {
    // On the game's frame time, so the flights stand still while the game does.
    it->fx.Update(static_cast<float>(dtMs) * kSecondsPerMs);
    if (!it->fx.IsFinished()) {
      ++it;
      continue;
    }
    it = jarFills.erase(it);
    // Lowered before the target is checked, so the counter stays equal to the number of flights
    // even when there is no jar to fill.
    --jarInFlight;
    if (!haveTarget) continue;
    JarRecord& jar = jars[jarTargetIndex];
    const IntPoint cell = path[jar.pathIndex];
    T_GameField_Square& square = squareAt(cell);
    ++jar.count;
    if (jar.count >= jar.capacity) jar.active = false;
    auto hit = std::make_unique<TRV_Fx>(data_names::kFxJarHit, TRV_GetMainTimeStream());
    hit->Restart();
    square.setOverlay(std::move(hit), "", false);
    SND_Play(data_names::kSoundJarElementAdd);
    // The item is told how full it is in percent: 3 of 4 gives 75. A capacity of 0 counts as full
    // and avoids the division.
    square.sendItemEvent(0,
                         jar.capacity > 0 ? jar.count * kFullPercent / jar.capacity : kFullPercent);
    // Only the landing that fills the jar gets past this line. The item goes before the refill,
    // which can then use the freed square.
    if (jar.count < jar.capacity) continue;
    square.releaseItem();
    addScore(constants.score_jar);
    const IntPoint c = cellCentre(cell);
    fieldEffects.Add(data_names::kPsJarDelete, c.x, c.y, true);
    SND_Play(data_names::kSoundJarDelete);
    field.refill();
  }

  if (jarPending <= 0) return;
  // Nothing starts in the frame that brings the delay to 0. With a delay of 100 and frames of 40
  // ms it runs 60, 20, 0, and the fourth frame launches.
  if (jarLaunchDelay != 0) {
    jarLaunchDelay = std::max(0, jarLaunchDelay - dtMs);
    return;
  }
  const float x = static_cast<float>(jarTarget[0]), y = static_cast<float>(jarTarget[1]);
  JarFlight flight{getBaseElementImage(jarFillColor),
                   CFX(data_names::kFxJarFill, x, FX_NOT_GIVEN, x, y)};
  // Colours count from 1, the particle names from 0. The particles get the effect here, before the
  // flight is moved into the list.
  const std::string train = data_names::kPsElementTrainPrefix + std::to_string(jarFillColor - 1);
  fieldEffects.AddWithFx(train.c_str(), flight.fx, true);
  jarFills.push_back(std::move(flight));
  jarLaunchDelay = constants.jar_effect_delay;
  --jarPending;
  ++jarInFlight;
}

void T_Game::drawJarFills() {
  for (JarFlight& flight : jarFills) {
    if (!flight.sprite) continue;
    applyFxColorToSprite(*flight.sprite, flight.fx);
    drawWithFx(*flight.sprite, flight.fx);
    // Takes the effect's colour off again, so it does not stay on the sprite after the draw.
    flight.sprite->SetColor(TRV_Color());
  }
}
