#pragma once
// Members named once: each macro registers every member it lists with the builder under the
// member's own name, so a field's name in the game is its name in the code, letter for letter.
//   VARNO_FIELDS(c, currentSpeed, finalSpeed);   // c.field("currentSpeed", &T::currentSpeed) ...
//   VARNO_STATICS(c, sInstance);                 // c.staticField("sInstance", &T::sInstance)
//   VARNO_OPS(c, TaptoStart, Stop);              // c.op("TaptoStart", &T::TaptoStart) ...
// where c is the ClassBuilder<T> of the class's reflect. Up to 256 members a list.

// Rescans the expansion enough times for VARNO_FOR_EACH_ to reach every argument.
#define VARNO_EXPAND_(...) VARNO_EXPAND4_(VARNO_EXPAND4_(VARNO_EXPAND4_(VARNO_EXPAND4_(__VA_ARGS__))))
#define VARNO_EXPAND4_(...) VARNO_EXPAND3_(VARNO_EXPAND3_(VARNO_EXPAND3_(VARNO_EXPAND3_(__VA_ARGS__))))
#define VARNO_EXPAND3_(...) VARNO_EXPAND2_(VARNO_EXPAND2_(VARNO_EXPAND2_(VARNO_EXPAND2_(__VA_ARGS__))))
#define VARNO_EXPAND2_(...) VARNO_EXPAND1_(VARNO_EXPAND1_(VARNO_EXPAND1_(VARNO_EXPAND1_(__VA_ARGS__))))
#define VARNO_EXPAND1_(...) __VA_ARGS__

#define VARNO_PARENS_ ()
#define VARNO_FOR_EACH_(macro, builder, ...) \
    __VA_OPT__(VARNO_EXPAND_(VARNO_FOR_EACH_STEP_(macro, builder, __VA_ARGS__)))
#define VARNO_FOR_EACH_STEP_(macro, builder, first, ...) \
    macro(builder, first) __VA_OPT__(VARNO_FOR_EACH_AGAIN_ VARNO_PARENS_(macro, builder, __VA_ARGS__))
#define VARNO_FOR_EACH_AGAIN_() VARNO_FOR_EACH_STEP_

#define VARNO_CLASS_OF_(builder) std::remove_reference_t<decltype(builder)>::Class
#define VARNO_FIELD_(builder, member) builder.field(#member, &VARNO_CLASS_OF_(builder)::member);
#define VARNO_STATIC_(builder, member) \
    builder.staticField(#member, &VARNO_CLASS_OF_(builder)::member);
#define VARNO_OP_(builder, member) builder.op(#member, &VARNO_CLASS_OF_(builder)::member);

#define VARNO_FIELDS(builder, ...) VARNO_FOR_EACH_(VARNO_FIELD_, builder, __VA_ARGS__)
#define VARNO_STATICS(builder, ...) VARNO_FOR_EACH_(VARNO_STATIC_, builder, __VA_ARGS__)
#define VARNO_OPS(builder, ...) VARNO_FOR_EACH_(VARNO_OP_, builder, __VA_ARGS__)
