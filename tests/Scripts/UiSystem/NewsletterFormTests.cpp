/*
 * Runs the newsletter form's check over a table of inputs and expects the first fault in the order
 * name, surname, side, mail address, or None when all four pass. In each row the fields ahead of
 * the expected fault are filled in properly, so a row pins down where its check stands in that
 * order.
 */
#include <gtest/gtest.h>

#include "UiImplementation/NewsletterWindow.h"

namespace {

using Quorvel::UiImplementation::NewsletterFault;
using Quorvel::UiImplementation::NewsletterForm;

TEST(NewsletterForm, TheFirstFaultInFormOrderIsTheOneShown) {
    struct Case {
        const char* name;
        const char* surname;
        bool war;
        bool peace;
        const char* mail;
        NewsletterFault fault;
    };
    // Spaces around the address, and a display name before it in angle brackets, are accepted; a
    // space within the address is refused.
    for (const Case c : {
             Case{"", "", false, false, "", NewsletterFault::Name},  // only the first name blinks
             Case{"Ann", "", true, false, "a@b.co", NewsletterFault::Surname},
             Case{"Ann", "Lee", false, false, "not an address", NewsletterFault::Side},  // address unread
             Case{"Ann", "Lee", true, false, "ab", NewsletterFault::Mail},
             Case{"Ann", "Lee", false, true, "a@bco", NewsletterFault::Mail},
             Case{"Ann", "Lee", false, true, "x@y.org@z", NewsletterFault::Mail},
             // Passes the loose check but does not parse: refused here, not by the submitter.
             Case{"Ann", "Lee", true, false, "x@y@z.org", NewsletterFault::Mail},
             Case{"Ann", "Lee", true, false, "a b@c.org", NewsletterFault::Mail},
             Case{"Ann", "Lee", true, false, " a@b.co ", NewsletterFault::None},
             Case{"Ann", "Lee", false, true, "Ann <a@b.co>", NewsletterFault::None},
         }) {
        EXPECT_EQ(NewsletterForm::Check(c.name, c.surname, c.war, c.peace, c.mail), c.fault) << c.mail;
    }
}

}  // namespace
