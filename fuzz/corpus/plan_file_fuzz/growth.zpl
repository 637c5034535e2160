{
  "format": "zephora-plan",
  "version": 1,
  "calculator": "growth",
  "inputs": {
    "name": "Café fund",
    "cost": "1",
    "value": "2",
    "years": "3"
  },
  "runs": [
    {
      "name": "B"
    }
  ]
}
