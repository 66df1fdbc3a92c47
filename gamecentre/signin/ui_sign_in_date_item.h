// A day of the sign-in calendar: signed, missed, today or still to come. Outside today's month it is a blank.
#pragma once

#include "gamecentre/common/server_date.h"
#include "platform/engine/component.h"

namespace brisko {

class SignInContext;

class UISignInDateItem : public Component {
public:
    UISignInDateItem(Date date, Date today, SignInContext& panel)
        : date_(date), today_(today), panel_(panel) {}

    Date DateTime() const { return date_; }
    bool IsEmpty() const { return date_.month() != today_.month(); }
    // Plays the stamp when the day has been signed since the cell last looked.
    void StampIfSigned();

private:
    void OnCreate() override;
    void Refresh();
    void OnClick() const;
    void OnSign() const;
    void OnResign() const;

    Date date_;
    Date today_;
    bool isSigned_ = false;
    SignInContext& panel_;
};

}  // namespace brisko
