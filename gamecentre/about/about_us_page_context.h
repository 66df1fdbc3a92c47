// The page about the app, with the link to its privacy policy.
#pragma once

#include "framework/ui/contexts/base_page_context.h"

namespace brisko {

class AboutUsPageContext : public BasePageContext {
public:
    AboutUsPageContext();

private:
    void BindViewCallbacks() override;
};

}  // namespace brisko
