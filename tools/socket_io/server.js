// A Socket.IO server that a test steers. It reports what happens on standard output and takes commands
// on standard input, one JSON object a line; bytes are written {"hex": "..."}. It ends with its input.
const http = require("http");
const readline = require("readline");
const { Server } = require("socket.io");

const report = (what) => console.log(JSON.stringify(what));
const toText = (value) => (Buffer.isBuffer(value) ? { hex: value.toString("hex") } : value);
const toBytes = (value) => (value?.hex === undefined ? value : Buffer.from(value.hex, "hex"));

const listener = http.createServer((request, response) => response.writeHead(404).end());
const io = new Server(listener, { transports: ["websocket"], ...JSON.parse(process.argv[2]) });
let client;
const acknowledgements = [];

io.use((socket, next) => next(socket.handshake.query.refuse ? new Error("not welcome") : undefined));
io.on("connection", (socket) => {
  client = socket;
  report({ connected: socket.handshake.query });
  socket.conn.on("heartbeat", () => report({ pong: true }));
  socket.on("disconnect", (reason) => report({ disconnected: reason }));
  socket.onAny((...values) => {
    if (typeof values.at(-1) === "function") acknowledgements.push(values.pop());
    report({ event: values.map(toText) });
  });
});

const commands = {
  emit: (values) => client.emit(...values.map(toBytes)),
  acknowledgeLast: (values) => acknowledgements.pop()(...values.map(toBytes)),
  raw: (text) => client.conn.write(text),
  kick: () => client.disconnect(),
  drop: () => client.conn.transport.socket.terminate(),
  silence: () => {
    client.conn.transport.send = () => {};
    client.conn.onClose = () => {};
  },
};

readline
  .createInterface({ input: process.stdin })
  .on("line", (line) => {
    for (const [name, value] of Object.entries(JSON.parse(line))) commands[name](value);
  })
  .on("close", () => process.exit());

listener.listen(0, "127.0.0.1", () => report({ port: listener.address().port }));
