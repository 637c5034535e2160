{
  "format": "zephora-plan",
  "version": 1,
  "calculator": "mortgage",
  "options": {
    "kind": "loan",
    "view": "all",
    "first-payment": "2027-01-31"
  },
  "inputs": {
    "principal": "12000",
    "rate": "9.5",
    "term": "48",
    "compounding": "Quarterly",
    "frequency": "2Weeks",
    "days": "360",
    "extra": "2:500,3:250.50"
  }
}
