# Added to tuner_core by the system tuning page
