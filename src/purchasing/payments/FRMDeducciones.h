#pragma once

#include <QDialog>

#include <array>

class ComboMultiColumna;
class EditNumero;
class QGroupBox;

// "Retenciones": for one payment order, the supplier's six gross-income jurisdictions with
// their regimes, to confirm or change, and the amount to deduct from the construction
// withholding under R.G. 4052/95. It writes nothing: it takes ParametrosTexto 0 to 5 (the
// jurisdictions), 6 to 11 (the regimes) and 12 (the supplier's RETCONSTRU), and on acceptance
// hands back the pairs in the same texts, the amount in ParametrosNumero 0 and Encontrado true.
class FRMDeducciones final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDeducciones(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();

    ComboMultiColumna *COMJurisdiccion(int i) const { return m_jurisdiccion[std::size_t(i)]; }
    ComboMultiColumna *COMIngresosBrutos(int i) const { return m_regimen[std::size_t(i)]; }
    EditNumero *TXTDeducirConst() const { return m_deducir; }

private:
    void CambioJurisdiccion(int i);

    std::array<ComboMultiColumna *, 6> m_jurisdiccion{};
    std::array<ComboMultiColumna *, 6> m_regimen{};
    EditNumero *m_deducir = nullptr;
    QGroupBox *m_marcoDeduccion = nullptr;
};
