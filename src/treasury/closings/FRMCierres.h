#pragma once

#include "DeclaracionControles.h"
#include "SeguimientoCierre.h"

#include <QDialog>
#include <QHash>

class QProgressBar;

// "Cierres": the period-end operations on fund movements, chosen in "&Opciones": the purge up
// to a date into one summary movement (1), the period's accounting entry (2), the import (3)
// and the export (4) of movements through a transfer file. Accept checks the fields of the
// option, asks for confirmation and runs it with its panels and counters; while it runs, Esc or
// "&Cancelar" ask whether to interrupt it.
class FRMCierres final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMCierres(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();
    // The option's layout, and the entry type's.
    void DisposicionOpcion();
    void DisposicionTipo();
    // The checks of the summary movement's code and counter account, as on leaving the fields.
    bool ControloCodigo();
    bool ControloCuenta();
    bool Corriendo() const { return m_corriendo; }

protected:
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString opcion() const;
    bool controlo(QDate &desde, QDate &hasta);
    bool controloAsiento();
    bool controloDepuracion(const QDate &hasta);
    bool corro(const QDate &desde, const QDate &hasta);
    void limpioPaneles();
    Cierres::Seguimiento seguimiento();
    void examino(QLineEdit *campo, const QString &filtro, bool sinExtension);
    QLineEdit *texto(const char *nombre, int largo, QWidget *padre);

    ListaOpciones *m_opcion;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QGroupBox *m_asiento;
    ListaOpciones *m_salida;
    ListaOpciones *m_nivel;
    QCheckBox *m_fuerzaFecha;
    QLineEdit *m_codigoD, *m_codigoH, *m_ctaD;
    QLineEdit *m_ccCont, *m_suCont, *m_ncCont, *m_texto;
    QComboBox *m_formato;
    QLineEdit *m_archAsto;
    QComboBox *m_condicion;
    QCheckBox *m_renumera;
    QGroupBox *m_transferencia;
    QGroupBox *m_rango;
    QLineEdit *m_archivo, *m_suc;
    QLineEdit *m_codD, *m_casaD, *m_nroD, *m_codH, *m_casaH, *m_nroH;
    QPushButton *m_examImport;
    QGroupBox *m_depuracion;
    QLineEdit *m_depuCod, *m_depuCasa, *m_depuNro, *m_depuCta;
    QLabel *m_nombreCuenta;
    QGroupBox *m_panelMovimiento, *m_panelContadores, *m_panelProceso;
    QHash<QString, QLabel *> m_valores;
    QLabel *m_estado;
    QProgressBar *m_progreso;
    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QString m_bloqueosCI, m_bloqueosMF;
    QString m_titulo;
    bool m_corriendo = false;
    bool m_cancelado = false;
};
