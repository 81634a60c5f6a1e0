#pragma once

#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

/// The two relationships that give a player a row in the buddy list. `valueOf` reads their names.
enum class RelationshipStatusEnum { FRIEND, INVITATION_RECEIVED };

std::string_view nameOf(RelationshipStatusEnum status);

/// Compares the name exactly.
inline bool isRelationshipType(RelationshipStatusEnum status, std::optional<std::string_view> type)
{
    return type == nameOf(status);
}

}
