#pragma once

#include <QString>

// The company's electronic-voucher settings as the settings window shows them: taken from the
// general-data rows SI00115, SI00116 and SI00118, then from this workstation's values under
// "Varios\", and saved to both; the certificate password goes to the secret store alone.
struct AjustesElectronicos
{
    static constexpr int kCambioMinimo = -12;
    static constexpr int kCambioMaximo = 12;

    QString carpetaRemitos;
    QString sucursalFE;  // 4 characters, empty for none
    QString sucursalFEX; // the same for export vouchers
    bool habilitar = false;
    bool servicios = true;
    bool acumular = true;
    bool usarWS = false;
    QString modo = QStringLiteral("T"); // "P" production, "T" testing
    int cambioHorario = 0;
    QString certificado;
    QString clave;

    // The stored rows, then the workstation's values over them, each only when present.
    static AjustesElectronicos Leo();

    // FUNCION of SI00116 with these settings over the text given (positions 16 to 100 kept).
    QString FuncionSI00116(const QString &actual) const;

    // The rows, the general data in memory, the workstation's values and the password, in
    // this order; the rows in one transaction. False when a row could not be written (the
    // record class has said why): nothing else is then written.
    bool Grabo() const;

    // The mode, certificate, password and hour shift into the general data in memory, as the
    // diagnostic calls use them; a change of mode drops the ticket held.
    void AplicoAlServicio() const;
};
