#pragma once

#include "ConsultaEnLista.h"

#include <QString>

#include <memory>

class DetalleOrdenImportacion;
class GrillaArreglo;
class QTabWidget;

namespace OrdenesImportacion {

// The key of an import order version as the lookup answers it: the order number in 8, the
// sequence in 2 and the version in 2, each padded with blanks.
struct ClaveOrden
{
    QString orden, secuencia, historico;
    QString Texto() const;
    static ClaveOrden De(const QString &texto);
};

// The lookup's list: every version, or with `recibibles` only those approved and not received,
// in key order.
MovimientosStock::ConsultaLista ListaConsulta(bool recibibles);

} // namespace OrdenesImportacion

// "Consulta de Ordenes de Importación": the import order versions to choose one from, with the
// containers, items and expenses of the current one in the further tabs, read when a tab is
// chosen. The caller puts "R" in the shared lookup text to list only the versions that can be
// received; the answer is the version's 12-character key, or empty. Its place and size are
// kept per user.
class FRMConsultaOrdenes final : public ConsultaEnLista
{
    Q_OBJECT
public:
    explicit FRMConsultaOrdenes(QWidget *padre = nullptr);
    ~FRMConsultaOrdenes() override;

    QTabWidget *TABDatos() const { return m_pestanias; }
    GrillaArreglo *TBLContenedores() const;
    GrillaArreglo *TBLArticulos() const;
    GrillaArreglo *TBLGastos() const;

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cargoPestania(int pestania);

    QTabWidget *m_pestanias;
    std::unique_ptr<DetalleOrdenImportacion> m_detalle;
};
