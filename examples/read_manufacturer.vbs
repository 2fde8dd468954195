' Creates the component's KernelInformation class by its ProgID and prints the maker's name, read
' late-bound (through IDispatch, as every script host reads it). A failure is printed with its
' status, e.g. 0x8002801D where the host's type libraries are not registered.
On Error Resume Next
Set info = CreateObject("ZRKQWLV90537402.KernelInformation")
If Err.Number = 0 Then name = info.ManufacturerName
If Err.Number <> 0 Then
    WScript.Echo "failed: 0x" & Hex(Err.Number) & " " & Err.Description
    WScript.Quit 1
End If
WScript.Echo name
