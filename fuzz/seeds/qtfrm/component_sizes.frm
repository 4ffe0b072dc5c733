VERSION 5.00
Begin VB.Form F
   ClientHeight = 3000
   ClientWidth = 4000
   Begin VB.TextBox T
      Left = 120
      Top = 120
      Width = 1200
      Height = 300
   End
   Begin MorphelCtl.Morphel Morphel1
      MinFormWidth = 16777215
      MaxFormHeight = 1
      FormWidthDT = 9000
      FormScaleHeightDT = 16777215
      AutoResizeOnLoad = -1
      AutoCenterForm = -1
   End
End
