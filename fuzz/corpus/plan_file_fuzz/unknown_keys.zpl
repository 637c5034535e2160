{"format": "zephora-plan", "version": 1, "calculator": "capital", "note": {"kept": [1, 2.5e3, null, true, "\u00e9"]},
 "options": {}, "inputs": {"capital": "250000"}, "runs": []}
