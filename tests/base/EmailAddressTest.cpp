/*
 * Lists whole strings that IsEmailAddress must accept or reject; the contrasts between the cases
 * pin down its rules.
 */
#include <gtest/gtest.h>

#include "base/EmailAddress.h"

TEST(EmailAddress, WholeTextMustBeAnAccountAddress) {
    // Accepted shapes: letters, digits and underscores, with at most one dot in the local part
    // (even a trailing one), and a dotted domain in any letter case.
    const char* accepted[] = {
        "someone@example.com",         "first.last@example.com",
        "first_last@mail.example.org", "a_b_c@example.com",
        "first.@example.com",          "x@y.z",
        "UPPER9@Example.COM",          "a.b_c@x.y",
    };
    for (const char* address : accepted) EXPECT_TRUE(IsEmailAddress(address)) << address;

    // Rejected: a second dot or a hyphen in the local part, a hyphen in the domain, a domain
    // without a dot or ending in one, outer or inner spaces, an empty local part, non-ASCII
    // letters and a trailing newline.
    const char* rejected[] = {
        "a.b.c@example.com",
        "first-last@example.com",
        "someone@exa-mple.com",
        "someone@example",
        " someone@example.com",
        "someone@example.com ",
        "someone@example.com.",
        "@example.com",
        "someone",
        "",
        "a.@b",
        "some one@example.com",
        "zhāng@example.com",
        "a@b.c\n",
    };
    for (const char* address : rejected) EXPECT_FALSE(IsEmailAddress(address)) << address;
}
