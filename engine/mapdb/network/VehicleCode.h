#pragma once
// Vehicle types of the cursors and the 4-bit vehicle codes the attribute blocks store.

// Types 1 to 11 are their own code, type 12 has code 15, every other type code 0.
inline int VehicleCodeOf(int vehicleType) {
    if (vehicleType >= 1 && vehicleType <= 11) return vehicleType;
    return vehicleType == 12 ? 15 : 0;
}

// Types 9 and 12 ignore turn tables and the mandatory-turn, manoeuvre and access sections.
inline bool IsExemptVehicle(int vehicleType) { return vehicleType == 9 || vehicleType == 12; }

// Code 15 in a manoeuvre entry stands for the codes 1, 4, 5, 7, 10 and 11.
inline bool IsInGroupCode15(int code) {
    return code == 1 || code == 4 || code == 5 || code == 7 || code == 10 || code == 11;
}
