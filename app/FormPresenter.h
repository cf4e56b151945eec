#pragma once
// What the owner of the windows asks of the screen: the Qt program shows and
// hides widgets; tests record the calls and wait on a fake clock.
#include <cstdint>

#include "common/Forms.h"

namespace app {

class FormPresenter {
public:
    virtual ~FormPresenter() = default;
    virtual void OnShow(FormId form) = 0;
    virtual void OnHide(FormId form) = 0;
    virtual void OnUnload(FormId form) = 0;
    virtual void OnEndProgram() = 0;
    virtual void Sleep(std::uint32_t ms) = 0;
    virtual void Refresh(FormId form) = 0;
};

}  // namespace app
