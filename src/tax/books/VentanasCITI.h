#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

#include <functional>

class EditFecha;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace SoporteCITI {
struct Resultado;
}

// What the two CITI windows share: the period, the file kept for the company in a parameter
// row, and a run the user may stop between vouchers.
class VentanaCITI : public QDialog
{
    Q_OBJECT

public:
    void Aceptar();
    void Cancelar();

    EditFecha *TXTDesdeFecha() const { return m_desde; }
    EditFecha *TXTHastaFecha() const { return m_hasta; }
    QLineEdit *TXTArchivo() const { return m_archivo; }
    QLabel *LBLProceso() const { return m_proceso; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    VentanaCITI(QWidget *parent, const QString &nombre, const QString &titulo);
    // Proposes the previous month and the kept file (else the company folder and the default
    // name) once the subclass has chosen its parameter row.
    void Preparo(const QString &nombrePorDefecto);
    // The run, asking `cancelo` between vouchers; false when it did not end (an error or a
    // cancel): then no summary.
    virtual bool Genero(const std::function<bool()> &cancelo,
                        SoporteCITI::Resultado &resultado) = 0;
    // Shows in LBLProceso what the run is doing.
    std::function<void(const QString &)> muestro();

    QString m_parametro;        // the row of TABLAS that keeps the file's path
    QString m_preguntaCancelar; // the question that confirms a stop
    QWidget *m_panel;
    QGridLayout *m_rejilla; // the panel's layout, for the subclass's own controls
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QLineEdit *m_archivo;
    QLabel *m_proceso;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;

private:
    CorridaEnLote m_corrida;
};

// "C.I.T.I. Ventas - R.G.1672/2004 Versión 1.0": the sales file of a period.
class FRMCITIVentas final : public VentanaCITI
{
    Q_OBJECT

public:
    explicit FRMCITIVentas(QWidget *parent = nullptr);

private:
    bool Genero(const std::function<bool()> &cancelo, SoporteCITI::Resultado &resultado) override;
};

// "C.I.T.I. - R.G. 781/2000": the purchases file of a period. The menu that opens it says the
// side ("V" sales, "C" purchases), which keeps its own file path.
class FRMCITI final : public VentanaCITI
{
    Q_OBJECT

public:
    explicit FRMCITI(QWidget *parent = nullptr);

    QString Lado() const { return m_lado; }
    QCheckBox *CHKCli() const { return m_clientes; }
    QCheckBox *CHKPro() const { return m_proveedores; }
    QCheckBox *CHKCP() const { return m_notas; }
    QCheckBox *CHKIVA0() const { return m_ivaCero; }
    QComboBox *COMVersion() const { return m_version; }
    QRadioButton *OPTFechaEmision() const { return m_emision; }
    QRadioButton *OPTFechaContable() const { return m_contable; }

private:
    bool Genero(const std::function<bool()> &cancelo, SoporteCITI::Resultado &resultado) override;

    QString m_lado;
    QCheckBox *m_clientes;
    QCheckBox *m_proveedores;
    QCheckBox *m_notas;
    QCheckBox *m_ivaCero;
    QComboBox *m_version;
    QRadioButton *m_emision;
    QRadioButton *m_contable;
};
