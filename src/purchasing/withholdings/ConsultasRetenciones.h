#pragma once

#include "CalculoRetenciones.h"

#include <QVariantList>

class clsConexion;

// The withholding computation's database: the register rows, the transitory orders and the
// supplier account, read with bound values on the company connection. A failed query ends the
// program through the query wrapper.
class ConsultasRetenciones final : public CalculoRetenciones::FuenteRetenciones
{
public:
    explicit ConsultasRetenciones(clsConexion &conexion) : m_cn(conexion) {}

    bool YaReteni(const QString &tipo, const QString &proveedor, const QString &cabeza,
                  const QString &codCabeza) override;
    CalculoRetenciones::Sumas LeeRet(const QString &tipo, const QString &proveedor,
                                     const QDate &desde, const QDate &hasta,
                                     const std::optional<QString> &codRet,
                                     const std::optional<QString> &jurisdiccion) override;
    std::vector<CalculoRetenciones::OtraOrden> LeeRetOp(const QString &proveedor,
                                                        const QDate &desde, const QDate &hasta,
                                                        const QString &codRet,
                                                        const QString &excluida) override;
    double CalculoAcumuladoAnual(const QString &proveedor, const QDate &desde,
                                 const QDate &hasta) override;
    std::vector<CalculoRetenciones::GrupoConstruccion>
    CalculoAcumuladoAnualConst(const QString &proveedor, int anio) override;

    // The supplier-account rows of a voucher paid: the voucher itself and its applications,
    // head first, each with the voucher it names; a voucher that is not there has none.
    void LeoCuenta(const QString &proveedor, CalculoRetenciones::RenglonPago &renglon);
    // A voucher code's VAT (family 48) or cereal (family 47) regime, when it has one.
    static std::optional<CalculoRetenciones::RegimenComprobante> LeoRegimen(int familia,
                                                                            const QString &codigo);
    // A jurisdiction's gross-income regime; without its row, rates and limits 0.
    static CalculoRetenciones::RegimenIIBB LeoRegimenIIBB(const QString &jurisdiccion,
                                                          const QString &codigo);
    // The condition (" WHERE ...") of the register rows that the listing and the re-emission
    // read: a type, a supplier range (the "to" code padded to the code length), a date range
    // and, for gross income ("B"), a jurisdiction, annulled rows left out. Its values are
    // appended to `valores`; the caller adds its own conditions and its order.
    static QString CondicionRegistro(const QString &tipo, const QString &desdeProveedor,
                                     const QString &hastaProveedor, const QDate &desde,
                                     const QDate &hasta, const QString &jurisdiccion,
                                     QVariantList &valores);

private:
    std::optional<CalculoRetenciones::ComprobanteCuenta>
    leoComprobante(const QString &proveedor, const QString &nroInterno, const QString &codigo);
    QString claseDe(const QString &codigo);

    clsConexion &m_cn;
    std::map<QString, QString> m_clases;
};
