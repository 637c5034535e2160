{
  "format": "zephora-plan",
  "version": 1,
  "calculator": "invest",
  "options": {
    "mode": "compare"
  },
  "inputs": {
    "lump": "1000",
    "yearly": "2000",
    "rate": "7"
  },
  "runs": [
    {
      "rate": "8",
      "years": "20"
    }
  ]
}
