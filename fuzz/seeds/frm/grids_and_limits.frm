VERSION 5.00
Begin VB.Form Grids
   ClientHeight = 3000
   ClientWidth = 4000
   Begin MSDataGridLib.DataGrid G1
      Width = 3000
      ColumnCount = 1E+300
   End
   Begin MSDataGridLib.DataGrid G2
      Width = 3000
      ColumnCount = 9999
      BeginProperty Column00
         DataField = ""
      EndProperty
   End
   Begin MorphelCtl.Morphel Morphel1
      MinFormWidth = 90000
      MaxFormWidth = 3000
      MinFormHeight = 1
      AllowFormMaximized = 0
   End
End
