#pragma once

// The balances the player owns. Prop stocks are kept per prop id, not as one balance.
enum class CurrencyType : int { Coin = 0, Star = 1, Prop = 2 };
