#pragma once

#include <string>

#include "platform/engine/Component.h"

// A tutorial overlay shown once per installation: it remembers under `tutName` that it has been
// shown, and the first press after it appeared hides it.
class TutController : public Engine::Component {
  public:
    std::string tutName;

    std::string TypeName() const override { return "TutController"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    int shownFrame_ = -1;
};
