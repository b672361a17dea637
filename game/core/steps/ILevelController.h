#pragma once
// MorviTransform::ILevelController: the one operation through which a character-level step hands
// control back to its level controller once it is complete.

namespace MorviTransform {

class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void NextStep() = 0;
};

}  // namespace MorviTransform
