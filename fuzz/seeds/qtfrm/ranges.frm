VERSION 5.00
Begin VB.Form F
   ClientHeight = 3000
   ClientWidth = 4000
   Begin VB.HScrollBar S0
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
      Min = -2147483648
      Max = 2147483647
      Value = 7
      LargeChange = 32767
   End
   Begin MSComctlLib.Slider S1
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
      Min = -2147483648
      Max = 2147483647
      Value = 7
      LargeChange = 32767
   End
   Begin MSComctlLib.ProgressBar S2
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
      Min = -2147483648
      Max = 2147483647
      Value = 7
      LargeChange = 32767
   End
End
