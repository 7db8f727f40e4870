#pragma once
#include <string_view>

// The kind tables of the three node families. Values are the table's own, before any bonus.
namespace field {

enum class AmountClass {
    base100,   // floor(100 r) + P
    base20,    // floor(20 r) + P
    base10,    // floor(10 r) + P
    base5,     // floor(5 r) + P
    base2,     // floor(2 r) + P
    single,    // 1 + P
    half,      // floor(1 + P / 2)
    fiftieth,  // floor(1 + P / 50)
};

struct KindRow {
    std::string_view name;
    double hp;
    double worth;
};

struct EnemyRow {
    std::string_view name;
    double hp;
    double worth;
    double dmg;
    double atk_max;  // frames between strikes
};

struct GuardianRow {
    int id;
    std::string_view name;
    double hp;
    double dmg;
    std::string_view sprite;
};

// Each is null for an id outside its table.
const AmountClass* amount_class(int id);  // the same class in all three families
const KindRow* ore_row(int id);
const KindRow* tree_row(int id);
const EnemyRow* enemy_row(int id);
const GuardianRow* guardian_row(int id);  // 1001-1012 and 10002-10011

}  // namespace field
