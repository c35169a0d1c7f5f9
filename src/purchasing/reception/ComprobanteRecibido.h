#pragma once

#include "ClsProveedo.h"
#include "CorridaComprobante.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ClsArticulo;

namespace Recepcion {

// The supplier's voucher as both receptions (the goods reception and the import order's) print
// it on the one print run: the supplier with its auxiliary fields, the carrier, the currencies'
// names, the copy, the number, the comment and the article's data stand in the same slots of
// the header, the items and the foot; each reception fills the rest as its own.
class ComprobanteRecibido : public CorridaComprobante::Documento
{
public:
    int CopiasDeFila(const CorridaComprobante::FilaCopia &fila) const override
    {
        return qMax(1, fila.copia.copias);
    }
    int CantidadItems() const override { return int(m_impresos.size()); }

protected:
    // `monedaImpresion` is the reception's print currency ("E" foreign), read as it prints.
    explicit ComprobanteRecibido(const QString &monedaImpresion);

    // A row of the reception that prints, with its article.
    struct ItemImpreso
    {
        int fila = 0;
        std::unique_ptr<ClsArticulo> articulo;
    };
    // The row `fila` of article `articulo` prints unless its article is not found or is a
    // stock article without units.
    void tomoItem(int fila, const QString &articulo, double unidades);

    static QString fecha(const QDate &d);
    // A voucher number as the country prints it; empty when there is none.
    static QString numeroImpreso(const QString &numero);
    bool imprimeExtranjera() const { return m_monedaImpresion == QLatin1String("E"); }
    // The print currency's name, or the other one's.
    QString nombreMoneda(bool impresion) const;

    // The supplier read with its four auxiliary fields; false when it is not found.
    bool leoProveedor(const QString &proveedor);
    // The carrier's name, address and locality, and the origin's name.
    void leoTransporte(const QString &transporte, const QString &origen);

    // The header's supplier slots: auxiliary fields 10-13, copy 14, number 15, comment 30-33,
    // carrier 34-36, copy legend 37 and the supplier's telephones 45.
    void cabeceraProveedor(QStringList &a, const QString &numero) const;
    // An item's article slots: presentation 3 (its units per package returned), brand 4, origin
    // 5, auxiliary fields 6-9 and the currencies' names 10-11 on a valued copy.
    double articulo(QStringList &a, const ClsArticulo &art, const QString &presentacion) const;
    // An item's serials, in slots from 19.
    static void series(QStringList &a, const QString &series);
    // The foot's slots: the currencies' names 6-7 on a valued copy, carrier 8 and 23-24,
    // auxiliary fields 9-12, comment 17-20, copy 21, number 22 and copy legend 25.
    void pieProveedor(QStringList &a, const QString &numero) const;

    const CorridaComprobante::FilaCopia *m_fila = nullptr;
    double m_valor = 1; // 0 on a copy that prints no amounts
    ClsProveedo m_proveedor;
    QStringList m_auxiliares = QStringList(4);
    QString m_transporte, m_domicilioTransporte, m_localidadTransporte, m_origen;
    std::vector<ItemImpreso> m_impresos;

private:
    const QString &m_monedaImpresion;
};

} // namespace Recepcion
