#pragma once

#include "framework/Engine.h"
#include "rules/Encoding.h"
#include "rules/Progression.h"

namespace orlena {

/// A stage's board at half size, between the stage's name and the player's best count against the model
/// answer's. It is a box of 320 x 320 that anchors at its top.
NodePtr stagePreview(const StageSelection& selection, const std::string& bestText);
/// The same for a board that is in no chapter's table.
NodePtr stagePreview(const BoardStrings& strings, const StageSelection& selection,
                     const std::string& bestText);
/// What takes the place of the preview of a stage that cannot be played, which has no board to show: its
/// name, and a word that says so. The same box.
NodePtr unplayableNotice(const StageSelection& selection);
/// Whether a chapter's table has the stage, with a seal to play.
bool isPlayable(const StageSelection& selection);

}  // namespace orlena
