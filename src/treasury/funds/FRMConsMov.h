#pragma once

#include "RutinasGrilla.h"

#include <QDate>
#include <QDialog>

#include <optional>

class BrowseGrid;
class EditFecha;
class QPushButton;
class QTabWidget;

// "Consulta de Movimientos de Fondos y Extractos Bancarios": the fund movements (context
// "MOV") or the bank statements (any other context, "EXT") of a date range, with the lines of
// the one under the cursor on the second tab. The caller hands over ContextoConsultaMov, the
// range in FechaDesdeParametro and FechaHastaParametro and, for one movement (both dates
// equal), its key of 15 characters in ParametrosTexto[0]. Accepting leaves the date in
// FechaDesdeParametro and the movement's code, branch, number and letter in ParametrosTexto[0]
// to [3] (a statement's account in [0]), with Encontrado true.
class FRMConsMov final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsMov(QWidget *padre = nullptr);
    ~FRMConsMov() override;

    struct Movimiento
    {
        QDate fecha;
        QString codigo, casa, numero, letra;
    };
    // The typed form for new callers: the movement accepted, nullopt when none was.
    static std::optional<Movimiento> Elijo(QWidget *padre, const QDate &desde, const QDate &hasta,
                                           const QString &clave = {});

    // (Re)opens the headers of the dates in the two fields.
    void ConsultoCabezas();
    void Aceptar();
    void Cancelar();

    bool Movimientos() const { return m_movimientos; }
    QTabWidget *SSTab1() const { return m_tabs; }
    BrowseGrid *Cabezas() const { return m_movimientos ? m_cabezasMov : m_cabezasExt; }
    BrowseGrid *Renglones() const { return m_movimientos ? m_renglonesMov : m_renglonesExt; }
    EditFecha *TXTFechaD() const { return m_desde; }
    EditFecha *TXTFechaH() const { return m_hasta; }
    int LecturasRenglones() const { return m_lecturas; }

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cargoRenglones();
    QString posicion() const;

    bool m_movimientos = true;
    bool m_recargar = true;
    int m_lecturas = 0;
    QString m_filtroClave;
    QVariantList m_valoresClave;
    EstadoGrilla m_estadoCabezas;
    EstadoGrilla m_estadoRenglones;
    QTabWidget *m_tabs;
    BrowseGrid *m_cabezasMov;
    BrowseGrid *m_renglonesMov;
    BrowseGrid *m_cabezasExt;
    BrowseGrid *m_renglonesExt;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
