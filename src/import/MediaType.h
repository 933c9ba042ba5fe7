#pragma once

#include "common/MediaId.h"

// The kind of medium whose IDs an import brings in; its family code completes a short media ID.
// The wizards offer the first two.
enum class MediaType : int {
    IButton = 0,
    RfCard = 1,
    MagneticCard = 2,
};

// A value the wizards never hand over counts as a magnetic card.
constexpr QLatin1String FamilyCodeOf(MediaType type) {
    switch (type) {
    case MediaType::IButton:
        return FamilyCodeIButton;
    case MediaType::RfCard:
        return FamilyCodeRfCard;
    default:
        return FamilyCodeMagneticCard;
    }
}
