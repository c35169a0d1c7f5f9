#pragma once

#include "Esquema.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class CerrojoDeArchivo;
class clsConexion;

// The row that keeps a voucher between the moment it takes its number and the commit of its
// posting, so that nothing numbered, printed, fiscal-issued or authorised is lost: it is written
// in the transaction that takes the number, rewritten at each step the voucher reaches (the
// state letter and the whole voucher as its window's session text), and deleted in the posting's
// own transaction. Every kind of voucher keeps its rows in the one table, told apart by its
// origin.
//
// A row belongs to the object that wrote it through locks that go with their owner however it
// ends: a lock on the file named in the row, in the runtime folder of its computer (on SQLite
// every workstation is on the computer of the database) and, on PostgreSQL, an advisory lock of
// the owner's session on the row, which every workstation sees, so that a lock file removed from
// under a live owner does not free its row. No other window of this program takes a row one of
// its own holds. While the object lives (its window open, its program running) no other can take
// the row up; once its owner is gone (closed, ended or crashed) the locks are free and
// `Huerfanos`, on any workstation, hands the row to a new owner, which resumes the voucher at
// the step it had reached, one taker at a time.
class ComprobantePendiente final
{
public:
    // The origins of the vouchers that keep pending rows.
    static const QString Facturacion;     // "FA": the invoicing window's vouchers
    static const QString Mostrador;       // "MO": the counter invoicing window's vouchers
    static const QString Batch;           // "FB": the batch invoicing run's invoices
    static const QString CuentaCorriente; // "CC": the customer movements window's vouchers
    static const QString Recibo;          // "RC": receipts and their discount notes
    static const QString Stock;           // "ST": stock movements
    static const QString ValeProduccion;  // "VP": production orders' slips and transfers
    static const QString Proveedores;     // "CP": the supplier movements window's vouchers
    static const QString OrdenPago;       // "OP": definitive payment orders
    static const QString Servicios;       // "SV": the services invoicing run's vouchers
    static const QString Recepcion;       // "IR": goods receptions
    static const QString RecepcionImportacion; // "RI": receptions of import orders
    static const QString CierreProduccion;     // "CE": closings of production orders
    // "DC": the internal exchange-difference notes while a workstation prints them under
    // pre-printed forms (the printed number they took, the note's key as the session text)
    static const QString NotasDiferencia;

    // What a row holds: the numbering row and slot the number came from (to give it back), the
    // voucher's number, code and letter, the state the voucher reached (a letter of the
    // caller's), the `CONTROL` row of its print and the voucher itself as its session text.
    struct Datos
    {
        QString clave;
        int casilla = 0;
        QString numero;
        QString codigo;
        QString letra;
        QString estado;
        QString control;
        QByteArray sesion;
        bool operator==(const Datos &) const = default;
    };

    explicit ComprobantePendiente(QString origen);
    ~ComprobantePendiente();
    ComprobantePendiente(const ComprobantePendiente &) = delete;
    ComprobantePendiente &operator=(const ComprobantePendiente &) = delete;
    ComprobantePendiente(ComprobantePendiente &&) noexcept;
    ComprobantePendiente &operator=(ComprobantePendiente &&) noexcept;

    // This object's lock file made ahead of the row, so that a failure to make it is told
    // before the caller's transaction locks anything: run before the transaction that takes the
    // number. False after the user was told why.
    bool Preparo(const QString &titulo);
    // The row written, on the company connection and in the caller's transaction (the one that
    // takes the number), owned by this object's lock file (made here when not prepared). False
    // after the user was told why (the lock file cannot be made, the statement failed).
    bool Escribo(const Datos &datos, const QString &titulo);
    // The row rewritten with the voucher as it now stands. False when it cannot be written or
    // when the row is gone: `PorOtroPuesto()` then tells that another workstation took the
    // voucher up and posted it, and this object lets the row go.
    bool Actualizo(const Datos &datos, const QString &titulo);
    // The row deleted, in the caller's posting (or number-giving-back) transaction. False when
    // the statement failed or no row was deleted; in the latter case `PorOtroPuesto()` is true:
    // the voucher was posted by another workstation and must not be written twice. Deleted,
    // `Leido()` holds the numbering row, number, state and session text the row held.
    bool Borro(const QString &titulo);
    // The row and its lock let go (after the transaction that deleted it was committed, or when
    // the window stops holding the voucher).
    void Suelto();

    bool Tiene() const { return m_id != 0; }
    qint64 Id() const { return m_id; }
    const QString &Origen() const { return m_origen; }
    // What the row held when `Huerfanos` took it up, or what was last written.
    const Datos &Leido() const { return m_datos; }
    bool PorOtroPuesto() const { return m_porOtroPuesto; }

    // The rows of the origin whose owner is gone, whatever workstation wrote them, oldest
    // first, each taken up by the object returned (its locks held, so that no other window
    // resumes it meanwhile). Rows a live owner holds are left alone. A failed read is reported
    // by the connection.
    static std::vector<std::unique_ptr<ComprobantePendiente>> Huerfanos(const QString &origen);

    // Whether a row of the origin holds the voucher of that code and session text, on the
    // caller's connection and transaction (another workstation holds it, or held it until its
    // owner ended and no `Huerfanos` took it up since). A failed read is fatal.
    static bool Retenido(const QString &origen, const QString &codigo, const QByteArray &sesion);

    // The table's description, registered with the company tables.
    static Esquema::Tabla Descripcion();

private:
    // The lock file that tells this object's row from one whose owner is gone; empty (after
    // the user was told) when it cannot be made.
    QString duenio(const QString &titulo);
    // The row's reservation in the database taken for this object (the advisory lock on
    // PostgreSQL, and in every case the mark that keeps this program's other windows off it);
    // false when another session holds it.
    bool reservo(qint64 id);

    class Reserva;

    QString m_origen;
    qint64 m_id = 0;
    Datos m_datos;
    bool m_porOtroPuesto = false;
    std::unique_ptr<CerrojoDeArchivo> m_cerrojo;
    std::unique_ptr<Reserva> m_reserva;
};
