#pragma once

// What a question mark gives when it dies.
enum class QuestionMarkType : int { RainbowBall = 0, AddBalls = 1, SleepBall = 2, LightningBall = 3, DamageDeeperBall = 4 };
