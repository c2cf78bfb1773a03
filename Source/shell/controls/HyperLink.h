// A label that behaves like a link. It takes over a label of its screen with SubclassDlgItem.
#pragma once

#include "platform/ui/Controls.h"

class CHyperLink : public CStatic {
public:
    /// A web address or a file.
    explicit CHyperLink(std::string_view linkTarget) : target(linkTarget) {}

    void OnClicked();
    static void ShowOpenError(int iCode);

protected:
    void PreSubclassWindow() override;
    void OnMouseMove(CPoint point, bool bLeftHeld) override;
    void OnMouseLeave() override;
    void OnLButtonUp(CPoint point) override;

private:
    void SetOver(bool bNowOver);

    std::string target;
    bool bOver = false;
    bool bVisited = false;
};
