#pragma once

#include "ApareoConciliacion.h"
#include "Sistema.h"

#include <QDialog>

#include <optional>

class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Conciliación": the single entry to a bank account's reconciliation, chosen in "Opciones":
// the statements listing (1), the reconciliation listing (2), the manual reconciliation of what
// the matching leaves (3), the automatic update that stamps what it matches (4) and the direct
// reconciliation of book lines (5). Accept checks the fields of the option and runs it with
// the panel off; meanwhile Esc or "&Cancelar" ask whether to interrupt it.
class FRMConciliacion final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConciliacion(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();
    // The option's layout: the generation frame only for "4", the date captions of "1" or of
    // the others.
    void CambioOpcion();
    bool Corriendo() const { return m_corriendo; }

protected:
    void reject() override;

private:
    QString opcion() const;
    bool controlo(Conciliacion::Corrida &c);
    bool controloMovimiento(const QDate &fecha);
    bool paro(const QString &mensaje, QWidget *foco);
    bool corro(Conciliacion::Corrida &c, std::optional<Sistema::RelojDeArena> &reloj);

    ListaOpciones *m_opcion;
    QLineEdit *m_banco;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QLabel *m_rotuloDesde;
    QLabel *m_rotuloHasta;
    QGroupBox *m_generacion;
    QCheckBox *m_genera;
    QGroupBox *m_movimiento;
    QLineEdit *m_codD, *m_casaD, *m_nroD;
    QLabel *m_generados;
    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QString m_bloqueos;
    QString m_titulo;
    bool m_corriendo = false;
    bool m_cancelado = false;
};
