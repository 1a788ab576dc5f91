# System tuning page tests
