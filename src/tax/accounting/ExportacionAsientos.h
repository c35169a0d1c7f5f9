#pragma once

#include "ModelosAsiento.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Recordset;

// The reading side of the accounting entry export: the documents of one side (customer vouchers
// and then their goods items, supplier vouchers with their allocation lines, or stock items)
// for the period and the codes asked, each turned into entry lines by its voucher type's model.
// Nothing here shows a window or reads the clock; the caller says when to stop.
namespace ExportacionAsientos {

using ModelosAsiento::Renglon;
using ModelosAsiento::RenglonesAsiento;

enum class Lado { Clientes, Proveedores, Stock };

inline constexpr int kMaximoRenglones = 20000;

struct Pedido
{
    Lado lado = Lado::Clientes;
    QDate desde, hasta;  // both included
    QStringList codigos; // the voucher codes chosen; none matches no document
    bool resumido = false;
    bool incluyo8888 = false; // the documents of branch 8888 too
    // Only on detailed runs in direct mode: 'G' the generated documents, 'N' the others, 'A'
    // both.
    bool directo = false;
    QChar condicion = QLatin1Char('A');
    QString titulo; // the window's caption, for the line table's message
};

// A document that wrote lines: its table and the values of its key, in the key's order
// (CTACLICOMP: CLIENTE, NROINTERNO, CODIGO; CTAPROCOMP: PROVEEDOR, NROINTERNO, CODIGO;
// ITCABEZA: FECEMISION, CODMOV, NROCOMP, LETRA).
struct DocumentoEscrito
{
    QString tabla;
    QVariantList clave;
    bool operator==(const DocumentoEscrito &) const = default;
};

// Gives GENERADO 'S' to exactly these documents, each by its whole key, in one transaction of
// the company connection: when a document is no longer there (deleted meanwhile), nothing is
// marked and False comes back. Meant to run only once the entries were
// imported, so that a failure leaves the entries imported and the documents as they were.
bool MarcoGenerados(const std::vector<DocumentoEscrito> &escritos);

// The supplier voucher that an allocation line of a detailed run belongs to.
struct ComprobanteProveedor
{
    QString proveedor, nombre, codigo, letra;
    QString sucursal, numero;
    QDate fecha;
    QString moneda;
    double cotizacion = 0;
};

// An allocation line of a detailed supplier run, handed over as soon as it is read (its side
// as stored, not yet normalised). `primera` on the voucher's first line. False stops the run.
using LineaInmediata = std::function<bool(const ComprobanteProveedor &, const Renglon &,
                                          const QString &concepto, bool primera)>;
// Asked before each document, each allocation line and each model row; false stops the run.
using Sigo = std::function<bool()>;

class Lectura
{
public:
    Lectura(const Pedido &pedido, Sigo sigo, LineaInmediata inmediata = {});
    ~Lectura();
    Lectura(const Lectura &) = delete;
    Lectura &operator=(const Lectura &) = delete;

    // Reads the side's documents in their order. False when stopped, or when a new line did not
    // fit in the table (after its message).
    bool Leo();

    RenglonesAsiento &Renglones() { return m_renglones; }
    const std::vector<DocumentoEscrito> &Escritos() const { return m_escritos; }
    // Customers: the vouchers' nets (of those that move goods) and their items' nets, each in
    // both currencies, for the difference line of a summarised run.
    double NetoComprobantes(int moneda) const { return m_netoComprobantes[moneda]; }
    double NetoItems(int moneda) const { return m_netoItems[moneda]; }
    // The key of the items pass's largest sales line; empty when it found none.
    const QString &ClaveMayorVenta() const { return m_claveMayorVenta; }
    // The vouchers or items that took part (their type's side, model and sign), whatever they
    // wrote.
    int Participantes() const { return m_participantes; }

private:
    struct Tipo;
    const Tipo &tipo(const QString &codigo);
    const QStringList &filasModelo(const QString &modelo);
    // The type of a document that takes part: not of branch 8888 unless asked, of the side,
    // with a model and, but for stock, a sign. Nothing for the others.
    const Tipo *participa(const QString &numero, const QString &codigo, QChar lado);
    QString condiciones(const QString &tabla, const QString &fecha, const QString &codigo,
                        QVariantList &valores) const;
    // Opens the current-account documents of the run, chosen by the selection over the table,
    // in the order of their date, voucher and third party.
    void abroCuentaCorriente(Recordset &rst, const QString &seleccion, const QString &tabla,
                             const QString &fecha, const QString &tercero) const;
    bool aplicoModelo(const QString &modelo, const ModelosAsiento::Documento &d,
                      const QString &identidad, const QString &tercero, const QString &nombre,
                      const QDate &fecha, bool &escribio);
    bool leoClientes();
    bool leoItems(bool clientes);
    bool leoProveedores();
    void escrito(const QString &tabla, const QVariantList &clave);

    Pedido m_pedido;
    Sigo m_sigo;
    LineaInmediata m_inmediata;
    RenglonesAsiento m_renglones;
    std::vector<DocumentoEscrito> m_escritos;
    double m_netoComprobantes[2] = {0, 0};
    double m_netoItems[2] = {0, 0};
    QString m_claveMayorVenta;
    double m_mayorVenta = 0;
    int m_participantes = 0;
    // The voucher types and the model rows of the run, each read once: those of the codes
    // chosen before the documents are read, so that a forward read of them runs no other
    // statement meanwhile (the connection would fetch the rest of it at once).
    std::map<QString, std::unique_ptr<Tipo>> m_tipos;
    std::map<QString, QStringList> m_modelos;
};

} // namespace ExportacionAsientos
