#pragma once
// Framework::ButtonMethodAttribute: marks a method an editor offers as a button, drawn before or
// after the component's other fields. Like every editor mark here it carries data only.

namespace Framework {

struct ButtonMethodAttribute {
    enum class EDrawOrder { BeforeInspector = 0, AfterInspector = 1 };
    explicit ButtonMethodAttribute(EDrawOrder drawOrder = EDrawOrder::AfterInspector)
        : DrawOrder(drawOrder) {}
    EDrawOrder DrawOrder;
};

}  // namespace Framework
